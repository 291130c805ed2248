// The in-place text editor of the chart canvas: a framed rich edit that the text tool lays over
// the canvas, fills, focuses and reads back. GraphPlotEdit is the frame (a 1-pixel outline in
// its pen colour); GraphPlotEditInCanpus is the rich edit inside it, which knows the text
// object being changed and drops a text under way when the focus leaves for anything but the
// canvas. Field and virtual order are a contract with the canvas and the drawing objects.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEditInCanpus.h"
#include "window/VoControl.h"

struct GraphSettei;
class GraphDrawElement;
class GraphPlotEditInCanpus;

class GraphPlotEdit : public VoControl {
 public:
  // The child id the canvas shows the frame with, and the frame shows the rich edit with.
  static const int kEditorId = 456;
  static const int kEditorWidth = 250;
  static const int kEditorHeight = 100;

  GraphPlotEdit(char* caption, int x, int y, int width, int height);
  // Destroys the rich edit's window and deletes it, then the base.
  ~GraphPlotEdit() override;

  // Class "GraphPlotEdit", a visible child clipped by its siblings.
  void Show(HWND parent, int id) override;
  // The 1-pixel frame in the pen colour.
  void Draw(HDC hdc, RECT* rect) override;
  // The rich edit inside, with its background colour.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The rich edit 2 pixels beyond each edge, so that its own border lies outside the frame.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Keys handed up by the rich edit go on to the canvas.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation.
  virtual void SetValue(int v);

  // What the text tool does to start a text at (x, y) of the canvas: the frame at its editing
  // size, the text in the edit, the colour, face and size in the edit's font description, the
  // focus in the edit and its font applied.
  void OpenAt(int x, int y, const char* text, COLORREF textCr, const char* face, int size);
  // Emptied and hidden (zero size) at its place.
  void Close();

  int GetValue() { return value; }
  GraphPlotEditInCanpus* GetEditInCanpus() { return edit; }
  // Shown means a size other than zero: the canvas hides the frame by sizing it to nothing.
  int IsOpen() { return width > 0 && height > 0; }

 private:
  GraphPlotEditInCanpus* edit;  // owned
  int value;
};

class GraphPlotEditInCanpus : public VoEditInCanpus {
 public:
  // Size of the buffer the text tool reads the typed text into.
  static const int kTextSize = 4096;

  GraphPlotEditInCanpus(char* caption, int x, int y, int width, int height);
  ~GraphPlotEditInCanpus() override;

  // A multi-line "RichEdit20A" where Enter starts a new line, reporting its changes.
  void Show(HWND parent, int id) override;
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Tab, Up, Down, F3 and F4 go to the frame; every other key, Enter included, to the edit.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Focus gone to anything but the canvas while a text is typed: the text is dropped (tool no
  // longer in progress) and the frame hidden.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A font made afresh from the font description (size, face) and set into the edit.
  void Fontinitialize() override;

  void SetGraphDrawElement(GraphDrawElement* e) { editedObject = e; }
  GraphDrawElement* GetGraphDrawElement() { return editedObject; }
  void SetSettei(GraphSettei* s) { settei = s; }
  GraphSettei* GetSettei() { return settei; }
  void SetGraphPlotEdit(GraphPlotEdit* f) { frame = f; }
  GraphPlotEdit* GetGraphPlotEdit() { return frame; }
  void SetYOffset(int v) { yOffset = v; }
  int GetYOffset() { return yOffset; }
  // The typed text into out (size bytes), never cut inside a double-byte character; returns
  // its length. Without a window the text is empty.
  int ReadText(char* out, int size);

 private:
  GraphDrawElement* editedObject;  // not owned: the drawing list's object
  GraphSettei* settei;             // not owned: the chart panel's record
  GraphPlotEdit* frame;            // not owned: the frame that owns this edit
  int yOffset;
};
