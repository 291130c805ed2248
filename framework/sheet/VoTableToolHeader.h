// The sheet's two-row tool bar: formatting tools, merge, ruled lines, picture, clipboard, save,
// undo and redo above the formula bar it inherits. Every command that changes cells is one
// history step of the sheet's document; commands that need a page (further ruled lines,
// drop-down cells, page setup, import, export) go to the parent, which opens that page. Field
// and virtual order are a contract: the programs derive their bars from it.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "table/VoSimpleTableToolHeader.h"
#include "window/VoCommands.h"

class VoColorPopup;
class VoComboPopup;
class VoStringList;
class VoPanelTableEditElement;
class VoTableCanpusPanelX;
class VoYomikomiPopupX2;

class VOFC_API VoTableToolHeader : public VoSimpleTableToolHeader {
 public:
  static const int kAlignButtons = 6;
  static const int kNumberButtons = 4;
  static const int kSeparators = 5;
  static const int kCellButtons = 9;

  VoTableToolHeader(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys the colour, face and border pop-ups' windows, deletes them and the border list.
  ~VoTableToolHeader() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The formula bar's row, then the tools' row above it.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC dc, RECT* r) override;

  VoPanelComboBoxElement* GetFontCm() { return fontCm; }
  VoPanelComboBoxElement* GetFontSizeCm() { return fontSizeCm; }
  VoPanelSelectButtonElement* GetFontSbt() { return fontSbt; }
  VoPanelColorIConElement* GetFontIConCho() { return fontIConCho; }
  VoPanelSelectButtonElement* GetHaikeiSbt() { return haikeiSbt; }
  VoPanelColorIConElement* GetHaikeiIConCho() { return haikeiIConCho; }
  VoColorPopup* GetColorPopup() { return colorPopup; }
  VoComboPopup* GetFontPopup() { return fontPopup; }
  VoComboPopup* GetKeisenPopup() { return keisenPopup; }
  VoStringList* GetKeisenList() { return keisenList; }
  VoPanelSelectButtonElement* GetKeisenSbt() { return keisenSbt; }
  // The icon button of a command id (361 ... 523), or null.
  VoPanelIconButtonElement* GetToolButton(int id);

  // The commands, as the elements trigger them; each acts on the bound sheet's selection.
  // A border entry by its text ("下線" ... "その他の線").
  void ApplyBorder(const char* entry);
  // The chosen colour for the font (font non-zero) or the background of the selected cells.
  void ApplyColour(int font, COLORREF colour);
  // The face or size combo's caption for every selected cell.
  void ApplyFont(VoPanelComboBoxElement* combo);
  // Places the picture at the first selected cell; 0 when nothing was placed.
  int PlacePicture(char* path);
  // Writes the document; 1 when it was written (523 then goes to the parent).
  int Save(HWND hwnd, WPARAM wParam, LPARAM lParam);
  // A cell of the sheet began editing: the face and size combos show its font, the formula
  // field its text and the label its address, and typing in the cell shows in the field.
  void FollowCell(VoPanelTableEditElement* cell);
  // Rows or columns were deleted: the field is emptied and names A1.
  void NameFirstCell();
  // The sheet shows another step (undo, redo): the field, unless it is being typed in, shows
  // what the document now holds at the label's address.
  void ShowAddressText();

 protected:
  // The bound sheet, or null while the bar serves no table sheet.
  VoTableCanpusPanelX* Sheet();
  // Alignment, bold, number formats, date format: one step over the selected cells.
  void ApplyCellFormat(int id);
  void Merge();
  // Asks for a PNG file with the system open dialog; an empty text when cancelled.
  void AskPicture(HWND owner);
  // Enter in the formula field's window ends its edit, as leaving the field does.
  static LRESULT CALLBACK FieldEnterProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);
  // The formula field's edit ended: the cell its label names takes the text as one step.
  void RecordFieldCell();
  // The bar takes the address of the sheet's focused cell, else of its first selected cell.
  void TakeSheetCell();
  // Sends the command to the parent with the bar as lParam.
  void Forward(HWND hwnd, int id);
  // The colour icon that the palette, opened by this arrow, serves.
  void TakeColourTarget(LPARAM arrow);
  void RedrawTools();

  VoTableCanpusPanelX* tableSheet;  // not owned; follows SetListenerCtrl
  VoApliElement* application;       // not owned
  VoPanelComboBoxElement* fontCm;   // owned by the element list, as every element here
  VoComboPopup* fontPopup;          // owned
  VoPanelComboBoxElement* fontSizeCm;
  VoPanelSelectButtonElement* fontSbt;
  VoPanelColorIConElement* fontIConCho;
  VoPanelSelectButtonElement* haikeiSbt;
  VoPanelColorIConElement* haikeiIConCho;
  VoPanelColorChoseElement* colorTarget;  // one of the two icons, or null
  VoColorPopup* colorPopup;               // owned
  VoPanelIconButtonElement* boldBt;
  VoPanelLineElement* separators[kSeparators];
  VoPanelIconButtonElement* alignBt[kAlignButtons];
  VoPanelIconButtonElement* mergeBt;
  VoPanelIconButtonElement* wrapBt;
  VoPanelIconButtonElement* numberBt[kNumberButtons];
  VoPanelIconButtonElement* undoBt;
  VoPanelIconButtonElement* redoBt;
  VoPanelIconButtonElement* keisenBt;
  VoPanelSelectButtonElement* keisenSbt;
  VoComboPopup* keisenPopup;  // owned
  VoStringList* keisenList;   // owned
  VoPanelIconButtonElement* cellBt[kCellButtons];
  VoPanelIconButtonElement* saveBt;
  VoPanelLineElement* rule;
};
