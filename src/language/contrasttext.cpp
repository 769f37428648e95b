/*
 * Puts contrast figures into words in the language chosen at the moment of the call. summary()
 * builds on the other three: it tests the ratio against each requirement, names those met through
 * requirement(), and sets them between the texts of ratio() and lightness(). Digits come from
 * Colour::ContrastForm, not from Qt's number formatting.
 */
#include "contrasttext.h"

#include "colour/contrastform.h"
#include "language.h"

#include <QStringList>

namespace ContrastText {

namespace {

QString tr(const char *sourceText)
{
    return Language::translate("ContrastText", sourceText);
}

} // namespace

QString requirement(Colour::ContrastRequirement requirement)
{
    using Colour::ContrastRequirement;
    switch (requirement) {
    case ContrastRequirement::AAA:
        return tr("AAA");
    case ContrastRequirement::AAALarge:
        return tr("AAA для крупного текста");
    case ContrastRequirement::AA:
        return tr("AA");
    case ContrastRequirement::AALarge:
        return tr("AA для крупного текста");
    case ContrastRequirement::UserInterface:
        return tr("1.4.11 для элементов интерфейса");
    }
    return {};
}

QString ratio(double ratio)
{
    return QString::fromStdString(Colour::ContrastForm::cutRatio(ratio)) + QStringLiteral(":1");
}

QString lightness(double lightness)
{
    return tr("APCA Lc %1 (справочно: WCAG 3 — ещё черновик)")
        .arg(QString::fromStdString(Colour::ContrastForm::roundedLightness(lightness)));
}

QString summary(const Colour::ContrastFigures &figures)
{
    QStringList met;
    // Names follow the order of Colour::contrastRequirements. When none is met, a sentence of its
    // own fills the middle of the line, which is therefore not left empty.
    for (const Colour::ContrastRequirement each : Colour::contrastRequirements) {
        if (Colour::meets(figures.ratio, each))
            met << requirement(each);
    }
    const QString levels = met.isEmpty() ? tr("не выполнено ни одно требование WCAG 2.2")
                                         : tr("выполнено: %1").arg(met.join(QStringLiteral(", ")));
    return tr("%1; %2; %3").arg(ratio(figures.ratio), levels, lightness(figures.lightness));
}

} // namespace ContrastText
