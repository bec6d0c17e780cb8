/*
 * Fills the three functions of NombreLocal with QLocale versions. Each call builds its own
 * QLocale, so a new default locale applies at once.
 */
#include "NombreLocalQt.h"

#include "NombreLocal.h"

#include <QLocale>
#include <QString>

#include <cmath>

void NombreLocalQt::Brancher()
{
    NombreLocal::lireDecimal = [](const std::string& t) -> std::optional<double>
    {
        bool ok = false;
        // Outer spaces are dropped; text that is not wholly a number, empty text included, gives
        // none.
        const double v = QLocale().toDouble(QString::fromStdString(t).trimmed(), &ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    NombreLocal::lireEntier = [](const std::string& t) -> std::optional<std::int64_t>
    {
        bool ok = false;
        const qlonglong v = QLocale().toLongLong(QString::fromStdString(t).trimmed(), &ok);
        return ok ? std::optional<std::int64_t>(v) : std::nullopt;
    };
    // No group separator: "12000", never "12 000".
    NombreLocal::ecrire = [](double v)
    {
        QLocale l;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        // NaN has one fixed spelling whatever the locale.
        if (std::isnan(v))
            return std::string("NaN");
        return l.toString(v, 'g', QLocale::FloatingPointShortest).toStdString();
    };
}
