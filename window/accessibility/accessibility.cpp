#include "accessibility.h"

#include <QAccessibleWidget>
#include <array>
#include <memory>

#include "announcement_queue.h"
#include "design/board_geometry.h"
#include "design/spoken_texts.h"
#include "leaf_accessible.h"
#include "window/form/board_view.h"
#include "window/form/form1.h"
#include "window/form/palette_view.h"
#include "window/form/qt_design.h"
#include "window_accessible.h"

namespace irotsumi {
namespace {

// One painted box of a board or palette view: a cell or a palette box.
// Its press action clicks it. Every cell and box must keep that action:
// on Wayland, where a screen reader cannot move the pointer, Orca's
// flat-review click (keypad slash) works through it alone.
template <typename View>
class PaintedBoxAccessible : public LeafAccessible, public QAccessibleActionInterface {
 public:
  PaintedBoxAccessible(View* view, int index) : LeafAccessible(view), index_(index) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && isValid() ? Name() : QString();
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect box = BoxRect();
    return QRect(view()->mapToGlobal(box.topLeft()), box.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid()) Press();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  virtual QString Name() const = 0;
  virtual QRect BoxRect() const = 0;
  virtual void Press() = 0;

  View* view() const { return static_cast<View*>(owner()); }

  int index_;
};

class CellAccessible final : public PaintedBoxAccessible<BoardView> {
 public:
  using PaintedBoxAccessible::PaintedBoxAccessible;

 protected:
  // "3行2列のマス（空き）", the middle region named in its cells, and the
  // answer while the swatches show it.
  QString Name() const override {
    return ToQString(spoken::CellName(view()->Record(), static_cast<CellIndex>(index_)));
  }
  QRect BoxRect() const override {
    return ToQRect(board_geometry::CellRect(static_cast<CellIndex>(index_)));
  }
  void Press() override { view()->Click(static_cast<CellIndex>(index_)); }
};

class PaletteBoxAccessible final : public PaintedBoxAccessible<PaletteView> {
 public:
  using PaintedBoxAccessible::PaintedBoxAccessible;

 protected:
  PaletteSlot Slot() const { return SlotOfBox(static_cast<std::size_t>(index_)); }
  // The colour's name; the selection box says which colour is in hand.
  QString Name() const override {
    return ToQString(spoken::PaletteBoxName(Slot(), view()->ColourShown(Slot())));
  }
  QRect BoxRect() const override { return PaletteView::BoxRect(Slot()); }
  void Press() override { view()->PressAndClick(Slot()); }
};

// A painted view with its boxes as children. The children are registered
// with Qt's accessibility cache and removed with the view.
template <typename View, typename Child, int Count>
class PaintedViewAccessible final : public QAccessibleWidget {
 public:
  PaintedViewAccessible(View* view, const QString& name)
      : QAccessibleWidget(view, QAccessible::Grouping), name_(name) {}
  ~PaintedViewAccessible() override {
    for (QAccessible::Id id : ids_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? name_ : QAccessibleWidget::text(kind);
  }
  int childCount() const override { return Count; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Count) return nullptr;
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(new Child(static_cast<View*>(widget()), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < Count; ++index)
      if (ids_[static_cast<std::size_t>(index)] != 0 &&
          QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]) == child)
        return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int index = 0; index < Count; ++index) {
      QAccessibleInterface* box = child(index);
      if (box->rect().contains(x, y)) return box;
    }
    return nullptr;
  }

 private:
  QString name_;
  mutable std::array<QAccessible::Id, Count> ids_{};
};

using BoardAccessible = PaintedViewAccessible<BoardView, CellAccessible, CellCount>;
using PaletteAccessible = PaintedViewAccessible<PaletteView, PaletteBoxAccessible, PaletteBoxCount>;

// The game's own widgets, known by their types.
QAccessibleInterface* CreateAccessible(const QString&, QObject* object) {
  if (auto* board = qobject_cast<BoardView*>(object))
    return new BoardAccessible(board, ToQString(spoken::BoardName()));
  if (auto* palette = qobject_cast<PaletteView*>(object))
    return new PaletteAccessible(palette, ToQString(spoken::PaletteName()));
  if (auto* window = qobject_cast<Form1*>(object)) return CreateWindowAccessible(window);
  return nullptr;
}

// Tells a screen reader, if one listens, that child `index` of the board
// or the palette (a cell, or a box counted by BoxOfSlot) has a new name.
void AnnounceNameChange(QWidget* view, int index) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(view);
  if (parent == nullptr) return;
  if (QAccessibleInterface* child = parent->child(index)) {
    QAccessibleEvent changed(child, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(CreateAccessible);
    return true;
  }();
  (void)installed;
}

void FollowForScreenReader(Form1& window) {
  auto* board = window.findChild<BoardView*>();
  auto* palette = window.findChild<PaletteView*>();
  auto* queue = new AnnouncementQueue(&window);
  QObject::connect(&window, &Form1::Changed, queue, [=](const ScreenChange& change) {
    for (CellIndex cell = 0; cell < CellCount; ++cell)
      if (change.cells[cell]) AnnounceNameChange(board, cell);
    if (change.selection) AnnounceNameChange(palette, static_cast<int>(BoxOfSlot(SelectionSlot)));
    queue->Add(static_cast<int>(change.cells.count()) + (change.selection ? 1 : 0),
               ToQString(change.announcement));
  });
}

}  // namespace irotsumi
