#pragma once
// The tubes the main window designs with (the submenu "钢管规格" of the menu 规范): any wall of the
// code's own steps, as the window always did, or the sections of one tube catalogue,
// either the thinnest wall of the catalogue at the window's diameter D or, with
// "不限外径，取最轻", the lightest section of the whole catalogue. The choice lasts for
// the window's run.

#include <QObject>
#include <utility>
#include <vector>

#include "catalogues/catalogue.h"
#include "codes/rule_set.h"

class QAction;
class QMenu;
class QWidget;

namespace valdrin::ui {

// The submenu "钢管规格(&T)": one exclusive, checkable group of "任意壁厚" (checked at the start)
// and one entry per catalogue (object names anyWallAction, catalogueAction_<name>),
// then the checkable "不限外径，取最轻" (lightestAction), enabled only while a
// catalogue is chosen.
class TubeMenu : public QObject {
    Q_OBJECT
public:
    explicit TubeMenu(QWidget* window);

    QMenu* menu() const { return menu_; }
    // The catalogue chosen, or none for any wall.
    const catalogues::Catalogue* catalogue() const;
    // Whether the lightest section of any diameter is asked for (only with a catalogue).
    bool lightest() const;

signals:
    // The user changed the catalogue or the diameter choice.
    void changed();

private:
    void onChosen();

    QMenu* menu_;
    QAction* anyWall_;
    QAction* lightest_;
    std::vector<std::pair<const catalogues::Catalogue*, QAction*>> entries_;
};

// The title the window names a catalogue by: "EN 10210-2".
QString catalogueTitle(const catalogues::Catalogue& catalogue);

// The design of texts by rules with a section of catalogue: the thinnest wall at the
// diameter texts give as d, or with lightest the lightest section of any diameter. A d
// that is not a positive number is refused as the code's own inputs are (Invalid, "d").
codes::CodeDesign designWithTubes(const codes::RuleSet& rules, const codes::InputTexts& texts,
                                  const catalogues::Catalogue& catalogue, bool lightest);

// The wall of a catalogue design as the thickness display shows it: "10mm", "12.5mm",
// or the code's own name of the wall.
QString sectionWallText(const codes::CodeDesign& design);

}  // namespace valdrin::ui
