#include "tube_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "catalogues/catalogue_list.h"
#include "catalogues/section_search.h"
#include "ui/common/interface_language.h"

namespace valdrin::ui {

QString catalogueTitle(const catalogues::Catalogue& catalogue) { return QString::fromStdString(catalogue.title); }

TubeMenu::TubeMenu(QWidget* window) : QObject(window)
{
    menu_ = new QMenu(translated("钢管规格(&T)"), window);
    menu_->setObjectName(QStringLiteral("TubeMenu"));
    auto* group = new QActionGroup(menu_);
    group->setExclusive(true);
    anyWall_ = menu_->addAction(translated("任意壁厚(&A)"));
    anyWall_->setObjectName(QStringLiteral("anyWallAction"));
    anyWall_->setCheckable(true);
    anyWall_->setChecked(true);
    group->addAction(anyWall_);
    for (const catalogues::Catalogue& catalogue : catalogues::catalogues()) {
        // The description in the interface's language: the Chinese one translated.
        QAction* entry = menu_->addAction(catalogueTitle(catalogue) + QStringLiteral(" — ") +
                                          translated(catalogue.chineseDescription.c_str()));
        entry->setObjectName(QStringLiteral("catalogueAction_") + QString::fromStdString(catalogue.name));
        entry->setCheckable(true);
        group->addAction(entry);
        entries_.emplace_back(&catalogue, entry);
    }
    menu_->addSeparator();
    lightest_ = menu_->addAction(translated("不限外径，取最轻(&L)"));
    lightest_->setObjectName(QStringLiteral("lightestAction"));
    lightest_->setCheckable(true);
    lightest_->setEnabled(false);
    // One handler for every entry: the group's choice and the diameter choice together.
    connect(group, &QActionGroup::triggered, this, &TubeMenu::onChosen);
    connect(lightest_, &QAction::triggered, this, &TubeMenu::onChosen);
}

void TubeMenu::onChosen()
{
    lightest_->setEnabled(catalogue() != nullptr);
    emit changed();
}

const catalogues::Catalogue* TubeMenu::catalogue() const
{
    for (const auto& [catalogue, entry] : entries_)
        if (entry->isChecked())
            return catalogue;
    return nullptr;
}

bool TubeMenu::lightest() const { return catalogue() && lightest_->isChecked(); }

codes::CodeDesign designWithTubes(const codes::RuleSet& rules, const codes::InputTexts& texts,
                                  const catalogues::Catalogue& catalogue, bool lightest)
{
    catalogues::SectionRequest request;
    request.catalogue = &catalogue;
    if (!lightest) {
        const auto d = texts.find("d");
        const std::string text = d == texts.end() ? std::string() : d->second;
        request.diameter = catalogues::diameterOf(text);
        if (!request.diameter) {
            return codes::invalidDesign("d", translated("钢管外径d“%1”不是正数，%2 的截面按外径选取。")
                                                     .arg(QString::fromStdString(text), catalogueTitle(catalogue))
                                                     .toStdString());
        }
    }
    return catalogues::designWithCatalogue(rules, texts, request);
}

QString sectionWallText(const codes::CodeDesign& design)
{
    return QString::fromStdString(design.wallName.empty() ? codes::wallMillimetres(design) + "mm" : design.wallName);
}

}  // namespace valdrin::ui
