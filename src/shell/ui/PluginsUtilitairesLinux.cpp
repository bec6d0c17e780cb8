/*
 * Answers plugin calls, by class name, from Linux system files and Qt queries. Enregistrer fills
 * the Plugin registry: four classes are plain factories that build an object on request, and a
 * fifth is static and polls the mains state on a timer. Each object picks its action from the
 * method name and throws ErreurPlugin for a name it does not know, so a wrong call shows as an
 * error and not as an empty value. Brightness and mains state come from files under one class
 * folder, given at registration.
 */
#include "PluginsUtilitairesLinux.h"

#include "DossierApplication.h"
#include "Plugin.h"
#include "RappelsNommes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace
{
// A file that cannot be opened reads as an empty string, the same as an empty file, so callers
// have no separate error path. Trimming removes the newline that ends sysfs values; without it the
// comparisons with "Mains" and "1" would fail.
QString Lire(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

// The first backlight device whose brightness this process may write.
struct Retroeclairage
{
    QString brightness;
    int max = 0;
};
std::optional<Retroeclairage> TrouverRetroeclairage(const QString& racine)
{
    QDir dossier(racine + QStringLiteral("/backlight"));
    // Sorted by name, so that with several writable devices the same one is chosen on each call.
    for (const QString& nom : dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    {
        const QString base = dossier.filePath(nom);
        bool ok = false;
        const int max = Lire(base + QStringLiteral("/max_brightness")).toInt(&ok);
        const QFileInfo brightness(base + QStringLiteral("/brightness"));
        // An unreadable max_brightness gives an empty text, so ok is false and the device is
        // passed over. The test max > 0 also keeps the later division by max valid.
        if (ok && max > 0 && brightness.isWritable())
            return Retroeclairage{brightness.filePath(), max};
    }
    return std::nullopt;
}

// Brightness is exchanged on a 0 to 255 scale and converted to the device's own 0 to max range.
// The device is looked up again on each call, so one that becomes writable later is picked up.
// Without a device every method throws, the mode methods included.
class ObjetLuminosite : public ObjetPlugin
{
public:
    explicit ObjetLuminosite(QString racine) : racine_(std::move(racine)) {}
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& a) override
    {
        auto dispositif = TrouverRetroeclairage(racine_);
        if (!dispositif)
            throw ErreurPlugin("aucun rétroéclairage accessible en écriture");
        if (methode == "getValeurLuminosite")
        {
            const int v = Lire(dispositif->brightness).toInt();
            // With max 1000, a raw level of 500 gives 500 * 255 / 1000 = 127.5, returned as "128".
            return std::to_string(static_cast<int>(std::lround(v * 255.0 / dispositif->max)));
        }
        if (methode == "setValeurLuminosite")
        {
            // A call without arguments counts as 0.
            const auto v = a.empty() ? 0 : ValeursPlugin::EnEntier(a[0]);
            QFile f(dispositif->brightness);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw ErreurPlugin("écriture impossible : " + dispositif->brightness.toStdString());
            // The reverse conversion: 128 with max 1000 gives 501.96, written as 502. A level read
            // and written back can therefore move by a few raw steps.
            f.write(QByteArray::number(static_cast<qlonglong>(std::lround(v * dispositif->max / 255.0))));
            return {};
        }
        if (methode == "getModeLuminosite")
            return std::string("0");
        if (methode == "setModeLuminosite")
            throw ErreurPlugin("pas de luminosité automatique sur ce système");
        throw ErreurPlugin("méthode inconnue : " + methode);
    }

private:
    QString racine_;
};

class ObjetStockage : public ObjetPlugin
{
public:
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin&) override
    {
        if (methode != "getStockageAppareil")
            throw ErreurPlugin("méthode inconnue : " + methode);
        QStorageInfo info(QString::fromStdString(DossierApplication::Chemin()));
        // A path QStorageInfo cannot resolve, such as a folder that does not exist, falls back to
        // the root file system so that there is still a figure to show.
        if (!info.isValid())
            info = QStorageInfo::root();
        // Decimal gigabytes, with one decimal and a comma: 12340000000 bytes show as "12,3".
        const auto go = [](qint64 octets)
        { return QString::number(octets / 1e9, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')); };
        // bytesAvailable is what the current user may still write, which can be less than the free
        // space of the disk.
        return (QStringLiteral("Stockage : ") + go(info.bytesAvailable()) + QStringLiteral(" Go libres sur ") +
                go(info.bytesTotal()) + QStringLiteral(" Go"))
            .toStdString();
    }
};

class ObjetRoot : public ObjetPlugin
{
public:
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin&) override
    {
        if (methode != "modeRoot")
            throw ErreurPlugin("méthode inconnue : " + methode);
        return true;
    }
};

class ObjetId : public ObjetPlugin
{
public:
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin&) override
    {
        if (methode != "getIdAndroid")
            throw ErreurPlugin("méthode inconnue : " + methode);
        // Qt returns an empty array when the system has no identifier, and the caller then gets an
        // empty string.
        return QString::fromLatin1(QSysInfo::machineUniqueId()).toStdString();
    }
};

// Adapts a factory function to ClassePlugin. Creation arguments are ignored, and each Creer call
// runs the factory again, so objects made by the factories below share no state.
class ClasseSimple : public ClassePlugin
{
public:
    explicit ClasseSimple(std::function<std::shared_ptr<ObjetPlugin>()> fabrique) : fabrique_(std::move(fabrique)) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return fabrique_(); }

private:
    std::function<std::shared_ptr<ObjetPlugin>()> fabrique_;
};

// The kernel tells no one of a change on these files: they are read again every second.
class ClasseCharge : public ClassePlugin
{
public:
    explicit ClasseCharge(std::string racine) : racine_(std::move(racine)) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { throw ErreurPlugin("classe statique"); }
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& a) override
    {
        // Sends the current state at once, then only its changes. Calling start again replaces the
        // receiver and reuses the same timer.
        if (methode == "start")
        {
            go_ = a.size() > 0 ? ValeursPlugin::EnTexte(a[0]) : std::string();
            cb_ = a.size() > 1 ? ValeursPlugin::EnTexte(a[1]) : std::string();
            // Set before the timer runs, so the first tick compares with the state just sent and
            // does not report it twice.
            dernier_ = PluginsUtilitairesLinux::EtatAlimentation(racine_);
            RappelsNommes::Envoyer(go_, cb_, dernier_);
            if (!minuterie_)
            {
                minuterie_ = std::make_unique<QTimer>();
                minuterie_->setInterval(1000);
                // Capturing this is valid because the object owns the timer: destroying the timer
                // also ends the connection. Ticks need a running Qt event loop in the thread that
                // made the timer.
                QObject::connect(minuterie_.get(), &QTimer::timeout,
                                 [this]
                                 {
                                     const std::string etat = PluginsUtilitairesLinux::EtatAlimentation(racine_);
                                     if (etat != dernier_)
                                     {
                                         dernier_ = etat;
                                         RappelsNommes::Envoyer(go_, cb_, etat);
                                     }
                                 });
            }
            minuterie_->start();
            return {};
        }
        if (methode == "stop")
        {
            // Before any start there is no timer and nothing to do. The receiver names are kept.
            if (minuterie_)
                minuterie_->stop();
            return {};
        }
        throw ErreurPlugin("méthode inconnue : " + methode);
    }

private:
    std::string racine_, go_, cb_, dernier_;
    // Declared last, so it is destroyed before the strings its tick reads.
    std::unique_ptr<QTimer> minuterie_;
};
} // namespace

// The first online mains supply decides; other types, such as batteries, are skipped. A mains
// supply with online at 0 beside a battery gives "0", while a battery alone gives "1". An
// unreadable online file counts as offline.
std::string PluginsUtilitairesLinux::EtatAlimentation(const std::string& racineClasses)
{
    QDir dossier(QString::fromStdString(racineClasses) + QStringLiteral("/power_supply"));
    bool secteurListe = false;
    for (const QString& nom : dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    {
        const QString base = dossier.filePath(nom);
        if (Lire(base + QStringLiteral("/type")) != QLatin1String("Mains"))
            continue;
        secteurListe = true;
        if (Lire(base + QStringLiteral("/online")) == QLatin1String("1"))
            return "1";
    }
    return secteurListe ? "0" : "1";
}

void PluginsUtilitairesLinux::Enregistrer(const std::string& racineClasses)
{
    const QString racine = QString::fromStdString(racineClasses);
    // The factory captures the folder by value because it runs after this function has returned.
    Plugin::Enregistrer("com.lumetra.utilitairesandroid.LuminositePlugin",
                        std::make_shared<ClasseSimple>([racine] { return std::make_shared<ObjetLuminosite>(racine); }));
    Plugin::Enregistrer("com.lumetra.utilitairesandroid.StockagePlugin",
                        std::make_shared<ClasseSimple>([] { return std::make_shared<ObjetStockage>(); }));
    Plugin::Enregistrer("com.lumetra.utilitairesandroid.RootMode",
                        std::make_shared<ClasseSimple>([] { return std::make_shared<ObjetRoot>(); }));
    Plugin::Enregistrer("com.lumetra.utilitairesandroid.IdAndroidPlugin",
                        std::make_shared<ClasseSimple>([] { return std::make_shared<ObjetId>(); }));
    // One instance is registered, so its receiver, last state and timer are shared by all who call
    // start.
    Plugin::Enregistrer("com.lumetra.utilitairesandroid.ChargePluginBridge",
                        std::make_shared<ClasseCharge>(racineClasses));
    Plugin::Retirer("com.lumetra.utilitairesandroid.VolumePluginBridge");
}
