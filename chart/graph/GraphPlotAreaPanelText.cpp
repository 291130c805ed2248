// The text tool's side of the in-place editor: where a new text opens and in which look.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"

#include <cstdlib>

#include "graph/GraphPlotEdit.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"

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
