// The text tool's side of the in-place editor: where a new text opens and in which look, an
// existing text opened for a change, and what the second press makes of the typed text.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"

#include <cstdlib>

#include "base/VoSjis.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"
#include "workspace/ChartCommands.h"

namespace {
// The commands the workspace records: an object created or a text committed, objects hidden.
const int kTextCommitted = chart_cmd::kObjectCreated;
const int kTextHidden = chart_cmd::kObjectsHidden;
}  // namespace

void GraphPlotAreaPanel::BeginText(KeisenElm* bar, int x, int y) {
  if (bar == nullptr || settei->pitch <= 0) return;
  settei->toolInProgress = 1;
  GraphPlotEditInCanpus* edit = editor->GetEditInCanpus();
  double low = bar->Low().has ? bar->Low().value : 0.0;
  edit->SetYOffset(y - PriceToY(settei, low, cleanHeight));
  edit->SetGraphDrawElement(nullptr);
  int slotX = (x / settei->pitch) * settei->pitch;
  editor->OpenAt(slotX, y, "", settei->text.textCr, settei->text.face, atoi(settei->text.size));
  startBar = bar;
}

void GraphPlotAreaPanel::EditText(GraphDrawElement* text) {
  if (text == nullptr) return;
  settei->toolInProgress = 1;
  GraphPlotEditInCanpus* edit = editor->GetEditInCanpus();
  edit->SetYOffset(text->yOffset);
  editor->OpenAt(text->left, text->top, text->text, text->textCr, text->face, text->fontSize);
  startBar = barUnderCursor;
  edit->SetGraphDrawElement(text);
  hotObject = nullptr;
}

void GraphPlotAreaPanel::EndText() {
  GraphPlotEditInCanpus* edit = editor->GetEditInCanpus();
  char typed[GraphPlotEditInCanpus::kTextSize];
  edit->ReadText(typed, sizeof(typed));
  GraphDrawElement* result = nullptr;
  bool hidden = false;
  GraphDrawElement* edited = edit->GetGraphDrawElement();
  if (edited != nullptr) {
    if (typed[0] != '\0') {
      // The look the editor was opened with stays the object's own.
      Fontable* font = edit->GetFontable();
      VoStrCopyTo(edited->text, typed);
      edited->textCr = font->GetFontC()->GetDefCr();
      VoStrCopyTo(edited->face, font->GetFontMenu());
      edited->fontSize = font->GetFontSize();
      result = edited;
    } else {
      edited->visible = 0;
      hidden = true;
    }
    edit->SetGraphDrawElement(nullptr);
  } else if (typed[0] != '\0' && startBar != nullptr) {
    int id = drawList->NextId();
    TextElm* e = drawList->AddTextElm();
    e->textCr = settei->text.textCr;
    VoStrCopyTo(e->face, settei->text.face);
    int size = atoi(settei->text.size);
    e->fontSize = size > 0 ? size : 9;
    e->SetDate(startBar->GetDate());
    e->yOffset = edit->GetYOffset();
    VoStrCopyTo(e->text, typed);
    e->id = id;
    result = e;
  }
  startBar = nullptr;
  if (result != nullptr) {
    newObject = result;
    Notify(kTextCommitted);
    newObject = nullptr;
  } else if (hidden) {
    // The emptied text is the step's one object: the listener must not take the selection.
    newObject = edited;
    Notify(kTextHidden);
    newObject = nullptr;
  }
  editor->Close();
  settei->toolInProgress = 0;
  FullPass();
}
