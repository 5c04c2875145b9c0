#include "code_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

#include "ui/common/interface_language.h"

namespace valdrin::ui {

namespace {

const QString kCodeKey = QStringLiteral("code");

QString idOf(const codes::RuleSet& code) { return QString::fromUtf8(code.id().data(), static_cast<qsizetype>(code.id().size())); }

// An entry that shows its keys in the menu; the keys themselves belong to the window,
// so that they work while the menu is closed.
QAction* addEntry(QMenu* menu, QActionGroup* group, const codes::RuleSet& code, const QKeySequence& keys, QWidget* window)
{
    const std::string_view title = code.title();
    QAction* entry = menu->addAction(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())) +
                                     QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
    entry->setCheckable(true);
    group->addAction(entry);
    auto* shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, entry, &QAction::trigger);
    return entry;
}

}  // namespace

const codes::RuleSet& rememberedCode()
{
    const codes::RuleSet* code = codes::ruleSetNamed(QSettings().value(kCodeKey).toString().toStdString());
    return code ? *code : codes::defaultRuleSet();
}

void rememberCode(const codes::RuleSet& code) { QSettings().setValue(kCodeKey, idOf(code)); }

CodeMenu::CodeMenu(QWidget* window, const codes::RuleSet& current) : QObject(window)
{
    menu_ = new QMenu(translated("规范(&C)"), window);
    menu_->setObjectName(QStringLiteral("CodeMenu"));
    QMenu* menu = menu_;
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    constexpr Qt::Key kDigits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                   Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
    std::size_t index = 0;
    for (const codes::RuleSet* code : codes::ruleSets()) {
        const QKeySequence keys = index < std::size(kDigits) ? QKeySequence(Qt::CTRL | kDigits[index]) : QKeySequence();
        QAction* entry = addEntry(menu, group, *code, keys, window);
        entry->setChecked(code == &current);
        connect(entry, &QAction::triggered, this, [this, code] { emit chosen(code); });
        entries_.emplace_back(code, entry);
        ++index;
    }
    window->addAction(menu->menuAction());
}

void CodeMenu::check(const codes::RuleSet& code)
{
    for (const auto& [c, entry] : entries_)
        entry->setChecked(c == &code);
}

}  // namespace valdrin::ui
