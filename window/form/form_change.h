#pragma once

#include <QString>

#include "rules/outcomes.h"

namespace irotsumi {

// What one event changed in the window, as the window tells it to whoever
// listens once it is on screen: the painted boxes whose look (and so whose
// name) changed, and what a screen reader should say about the event.
struct FormChange {
  CellSet cells;           // cells repainted
  bool selection = false;  // the selection box shows another colour
  QString announcement;    // empty: nothing to say
};

}  // namespace irotsumi
