#pragma once

#include <QWidget>

#include "model/form_model.h"

namespace irotsumi {

// A painted part of the window that shows the game's record, which
// outlives it. It repaints where an event's outcome says the record
// changed, and paints from the record itself.
class RecordView : public QWidget {
 protected:
  RecordView(const FormModel& form, QWidget* parent) : QWidget(parent), form_(form) {}

  const FormModel& form_;
};

}  // namespace irotsumi
