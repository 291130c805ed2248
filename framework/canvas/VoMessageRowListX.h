// The cells of one message row: each cell record has its own left edge and width in content
// coordinates, a text or an icon, its font size and weight, colours and DrawText format, and
// may be fixed (it does not scroll horizontally and is drawn over the others). The row's list
// owns its cells; a cell may name the header element of its column, by which the owner finds
// it again. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoIconWriter.h"
#include "lists/VoListX.h"

class VoPanelControlElement;

class VOFC_API VoMessageRowElement : public VoListXElement, public IconWriter {
 public:
  static const int kStrSize = 8192;
  // Single line, centred both ways, end ellipsis.
  static const unsigned kDefaultFormat = 0x8025;

  VoMessageRowElement();
  ~VoMessageRowElement() override;
  // Links null, text emptied, everything but the icon back to its default.
  void initialize() override;

  // Cut at kStrSize - 1 bytes on a character boundary; null empties the text.
  void SetStr(const char* text);
  char* GetStr() { return str; }
  int IsIcon() { return icon; }
  void IsIcon(int v) { icon = v; }
  void SetLeft(int v) { left = v; }
  int GetLeft() { return left; }
  void SetWidth(int v) { width = v; }
  int GetWidth() { return width; }
  int GetRight() { return left + width; }
  void SetFormat(unsigned f) { format = f; }
  unsigned GetFormat() { return format; }
  void SetFontWeight(int v) { fontWeight = v; }
  int GetFontWeight() { return fontWeight; }
  void SetFontSize(int v) { fontSize = v; }
  int GetFontSize() { return fontSize; }
  void SetDefColor(COLORREF cr) { defColor = cr; }
  COLORREF GetDefColor() { return defColor; }
  int IsFix() { return fix; }
  void IsFix(int v) { fix = v; }
  void SetLeftIndent(int v) { leftIndent = v; }
  int GetLeftIndent() { return leftIndent; }
  void SetPenColor(COLORREF cr) { penColor = cr; }
  COLORREF GetPenColor() { return penColor; }
  void SetBuckColor(COLORREF cr) { buckColor = cr; }
  COLORREF GetBuckColor() { return buckColor; }
  void SetHeader(VoPanelControlElement* e) { header = e; }
  VoPanelControlElement* GetHeader() { return header; }

 protected:
  char str[kStrSize];
  int icon;
  int left;
  int width;
  unsigned format;
  int fontWeight;
  int fontSize;
  COLORREF defColor;
  int fix;
  int leftIndent;
  COLORREF penColor;
  COLORREF buckColor;
  VoPanelControlElement* header;  // not owned: the header element of the cell's column
};

class VOFC_API VoMessageRowListX : public VoListX {
 public:
  VoMessageRowListX();
  ~VoMessageRowListX() override;

  // Appends a new cell with the default look and returns it; the list owns it.
  VoMessageRowElement* CreateElm();
  // The first cell whose header's caption equals caption; null when none does.
  VoMessageRowElement* GetHeaderElementHeaderStr(char* caption);
};
