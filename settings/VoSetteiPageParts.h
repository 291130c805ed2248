// What every settings page shares: the standard page head (icon, title, section headers), the
// field row (field label, value label, "参照" button), the tab order and the edited-value list,
// the save contract of the settings table and the status-bar message. One home, so that every page lays itself out and
// saves the same way; the parts the programs' own pages use are exported for them.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "window/VoCommands.h"
#include "VoSettingApi.h"

class VoApliElement;
class VoSqlElement;

// The command of the "参照" buttons.
const int kVoSetteiSansyo = vo_cmd::kBrowse;
// The status-bar message of a save whose values did not reach the settings database.
extern VOSETTING_API const char kVoSetteiSaveFailed[];
// The status-bar message of a page's save that reached it.
extern VOSETTING_API const char kVoSetteiSavedText[];

// The 64-pixel icon, the title and up to five section headers.
struct VoSetteiHead {
  static const int kMaxHeaders = 5;
  VoPanelIconLabelElement* icon = nullptr;
  VoPanelLabelElement* title = nullptr;
  VoPanelLabelElement* headers[kMaxHeaders] = {};
  int nHeaders = 0;
};

// Creates the head's elements on the page, in the order icon, title, headers.
VOSETTING_API void CreateSetteiHead(VoCanpusPanelX* page, VoApliElement* apli, HICON icon, const char* title,
                                    int titleFontSize, const char* const* headers, int nHeaders, VoSetteiHead* head);
// Places the icon at (client left + 20, client top + 10), the title beside it and the first
// header under them; the page places its further headers itself.
VOSETTING_API void PlaceSetteiHead(const RECT& client, VoSetteiHead* head);
// The same for a head whose first header is `header`, in the window's client rectangle.
VOSETTING_API void PlaceSetteiHead(HWND hwnd, VoPanelIconLabelElement* icon, VoPanelLabelElement* title,
                                   VoPanelLabelElement* header);

// A field label (may be absent), a value label and a "参照" button with command 275.
struct VoSetteiFieldRow {
  VoPanelLabelElement* field = nullptr;
  VoPanelLabelElement* value = nullptr;
  VoPanelButtonElement* button = nullptr;
};
// fieldText null makes a row without a field label.
void CreateSetteiFieldRow(VoCanpusPanelX* page, VoApliElement* apli, const char* fieldText, VoSetteiFieldRow* row);
// The row under the header: field label, value label beside it, button under the value's right
// edge. The content size (value right + 10, button bottom + 10) goes to the page.
void PlaceSetteiFieldRow(VoCanpusPanelX* page, VoPanelControlElement* header, VoSetteiFieldRow* row);
// The button under a value label's right edge.
void PlaceSansyoButton(VoPanelControlElement* value, VoPanelButtonElement* button);

// Styles a label as the pages' value label: font size 9, left-aligned, white, gray-2 frame.
void StyleSetteiValueLabel(VoApliElement* apli, VoPanelLabelElement* label);
// The label's colours: background and frame alike.
VOSETTING_API void SetLabelColours(VoPanelControlElement* e, COLORREF back, COLORREF frame);
// The drawing area's background, which the pages' frameless labels take on.
VOSETTING_API COLORREF SetteiAreaBack(VoCanpusPanelX* page);
// The window's client rectangle; empty when it has none.
VOSETTING_API RECT SetteiClientOf(HWND hwnd);
// Puts a page's explanation into the owner's label, when there is one.
VOSETTING_API void SetSetteiExplanation(VoPanelLabelElement* label, const char* text);

// What every page does at WM_CREATE: the form's own creation, then every element shown. Returns 1.
VOSETTING_API int CreateSetteiPage(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam);

// A page's commands: the form's own (a scroll bar moved, an element asking to be redrawn) are
// served by the page's form and stop there, since any panel above would paint the page's
// element into its own bitmap; every other command goes on unchanged to the parent. Returns 1.
VOSETTING_API int ServeSetteiPageCommand(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam);
// 1 when the command is one the form serves itself (its bars, an element redraw).
VOSETTING_API int IsSetteiFormCommand(WPARAM wParam);

// Adds the element to the tab order: a key row of its own unless row is given, and the focus list.
VOSETTING_API void AddToTabOrder(VoCanpusPanelX* page, VoPanelControlElement* e, VoPanelControlWrapList* row = nullptr);
// Adds the element to the list whose values decide whether the page counts as edited.
VOSETTING_API void AddToEdited(VoCanpusPanelX* page, VoPanelControlElement* e);
// The last step of every layout: content size, the area redrawn and invalidated without erasing.
VOSETTING_API void FinishSetteiLayout(VoCanpusPanelX* page, int contentWidth, int contentHeight);

// One row of the settings table: the key and its value (Shift-JIS).
struct VoSetteiKoumoku {
  const char* key;
  const char* value;
};
// The save contract: opens the application object's settings database (an existing one: a
// save never creates it) into sql, REPLACEs the rows into koumokutb as one batch write, closes.
// true only when the database opened and every row was written.
VOSETTING_API bool SaveSetteiKoumoku(VoApliElement* apli, VoSqlElement* sql, const VoSetteiKoumoku* rows, int nRows);
// Opens the existing settings database into sql; true when it opened.
bool OpenSetteiDb(VoApliElement* apli, VoSqlElement* sql);
// REPLACEs the rows into koumokutb on sql's open connection as one batch write; true when every
// row was written.
bool WriteSetteiKoumoku(VoSqlElement* sql, const VoSetteiKoumoku* rows, int nRows);
// A page's save of its settings-table rows: SaveSetteiKoumoku, then either the failure message,
// or `done` in the status bar and the elements marked saved. true when saved.
VOSETTING_API bool SaveSetteiPage(VoApliElement* apli, VoSqlElement* sql, const VoSetteiKoumoku* rows, int nRows,
                                  const char* done, VoPanelControlElement* const* saved, int nSaved);

// Puts the text into the application object's status bar, when it has one.
VOSETTING_API void ShowSetteiStatus(VoApliElement* apli, const char* text);
// Makes each element's current value its initial value.
VOSETTING_API void MarkSaved(VoPanelControlElement* const* elements, int n);

// before + value + after into out (cap bytes), each part cut at a character boundary.
void JoinSetteiMessage(char* out, size_t cap, const char* before, const char* value, const char* after);

// The application object's loading popup, played while the object lives (when the popup has a
// window to play in).
class VOSETTING_API SetteiLoadingPopup {
 public:
  explicit SetteiLoadingPopup(VoApliElement* apli);
  ~SetteiLoadingPopup();
  SetteiLoadingPopup(const SetteiLoadingPopup&) = delete;
  SetteiLoadingPopup& operator=(const SetteiLoadingPopup&) = delete;

 private:
  class VoYomikomiPopupX2* popup_;  // not owned; null when it does not play
};
