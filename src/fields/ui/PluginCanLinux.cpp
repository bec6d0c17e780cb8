/*
 * Puts a CAN bus, reached through Qt Serial Bus, behind the plugin interface as static methods
 * called by name. initCanPlugin opens the link and remembers which object and methods to call
 * back; received data frames are then sent there as text. Results do not come back as return
 * values: they travel through RappelsNommes as text, with 0 for success. Sending needs an earlier
 * initCanPlugin whose connection succeeded.
 */
#include "PluginCanLinux.h"

#include "Plugin.h"
#include "RappelsNommes.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <string>

// Writes "$", the identifier in hex, the byte count in decimal, then each byte as two hex digits.
// Identifier 0x1A3 with bytes 05 and FF gives "$1A3,2,05,FF".
std::string PluginCanLinux::TexteTrame(const QCanBusFrame& trame)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string t = "$";
    t += QByteArray::number(trame.frameId(), 16).toUpper().toStdString();
    const QByteArray octets = trame.payload();
    t += ',';
    t += std::to_string(octets.size());
    for (char c : octets)
    {
        // char may be signed; without this cast a byte such as 0xFF could give a negative index
        // into the digits.
        const auto o = static_cast<unsigned char>(c);
        t += ',';
        t += chiffres[o >> 4];
        t += chiffres[o & 0xF];
    }
    return t;
}

namespace
{
// A missing argument becomes an empty text, unlike a.at(), which throws.
std::string Arg(const ArgumentsPlugin& a, std::size_t i)
{
    return i < a.size() ? ValeursPlugin::EnTexte(a[i]) : std::string();
}

// One link at a time, on the main thread, as the docking station has one bus per interface.
class ClasseCanLinux : public ClassePlugin
{
public:
    ~ClasseCanLinux() override { Fermer(); }

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override
    {
        throw ErreurPlugin("CanBridge n'a que des méthodes statiques");
    }

    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& a) override
    {
        if (methode == "initCanPlugin")
            Initialiser(a);
        else if (methode == "deconnexion")
        {
            // Noted before Fermer(), which clears device_. The answer is 0 if there was a link to
            // close.
            const bool ouvert = device_ != nullptr;
            Fermer();
            RappelsNommes::Envoyer(Arg(a, 0), Arg(a, 1), std::to_string(ouvert ? 0 : PluginCanLinux::CodeNonInitialise));
        }
        else if (methode == "envoiDonneesCan")
            Envoyer(a);
        else if (methode == "getCanVersion")
            RappelsNommes::Envoyer(Arg(a, 0), Arg(a, 1), std::string("Qt Serial Bus ") + qVersion());
        else
            throw ErreurPlugin("méthode inconnue : " + methode);
        return {};
    }

private:
    void Initialiser(const ArgumentsPlugin& a)
    {
        // Comes before the arguments are read, so even a call that then fails has dropped the
        // previous link.
        Fermer();
        const auto interfaceCan = ValeursPlugin::EnEntier(a.at(0));
        const auto debit = ValeursPlugin::EnEntier(a.at(2));
        // Stored before the first possible Repondre(), which needs the object and method names.
        go_ = Arg(a, 3);
        lecture_ = Arg(a, 4);
        init_ = Arg(a, 5);
        if (interfaceCan != 0)
        {
            Repondre(PluginCanLinux::CodeInterfaceInconnue);
            return;
        }
        // The environment can choose another backend and interface; socketcan on can0 is used
        // otherwise.
        const QString backend = qEnvironmentVariable("TARNIS_CAN_PLUGIN", QStringLiteral("socketcan"));
        const QString nom = qEnvironmentVariable("TARNIS_CAN_INTERFACE", QStringLiteral("can0"));
        QString erreur;
        device_ = QCanBus::instance()->createDevice(backend, nom, &erreur);
        if (!device_)
        {
            Repondre(PluginCanLinux::CodeCreationImpossible);
            return;
        }
        // A rate of zero or less sets no bit rate here.
        if (debit > 0)
            device_->setConfigurationParameter(QCanBusDevice::BitRateKey, QVariant::fromValue(static_cast<int>(debit)));
        QObject::connect(device_, &QCanBusDevice::framesReceived, device_, [this] { Lire(); });
        QObject::connect(device_, &QCanBusDevice::stateChanged, device_,
                         [this](QCanBusDevice::CanBusDeviceState etat)
                         {
                             if (etat == QCanBusDevice::ConnectedState && !repondu_)
                                 Repondre(0);
                         });
        QObject::connect(device_, &QCanBusDevice::errorOccurred, device_,
                         [this](QCanBusDevice::CanBusError)
                         {
                             if (!repondu_)
                                 Repondre(PluginCanLinux::CodeConnexionImpossible);
                         });
        // Reset before connectDevice(), which may emit its signals during the call. The tests
        // after it cover a backend that emitted none, and repondu_ keeps it to one answer per
        // attempt.
        repondu_ = false;
        if (!device_->connectDevice() && !repondu_)
            Repondre(PluginCanLinux::CodeConnexionImpossible);
        else if (device_->state() == QCanBusDevice::ConnectedState && !repondu_)
            Repondre(0);
    }

    void Repondre(int code)
    {
        // Set before sending, so a signal raised meanwhile does not answer a second time.
        repondu_ = true;
        RappelsNommes::Envoyer(go_, init_, std::to_string(code));
    }

    void Lire()
    {
        if (!device_)
            return;
        // One framesReceived signal can stand for several frames, so the queue is emptied. Frames
        // other than data frames are read and dropped.
        while (device_->framesAvailable() > 0)
        {
            const QCanBusFrame trame = device_->readFrame();
            if (trame.frameType() == QCanBusFrame::DataFrame)
                RappelsNommes::Envoyer(go_, lecture_, PluginCanLinux::TexteTrame(trame));
        }
    }

    void Envoyer(const ArgumentsPlugin& a)
    {
        const auto dlc = ValeursPlugin::EnEntier(a.at(0));
        const auto id = static_cast<quint32>(ValeursPlugin::EnEntier(a.at(1)));
        QByteArray octets;
        // Sends the smaller of dlc and the number of values: dlc 2 with 8 values sends 2 bytes,
        // dlc 8 with 3 values sends 3. Any other argument type leaves the payload empty.
        if (const auto* valeurs = std::get_if<EntiersPlugin>(&a.at(2)))
            for (std::size_t i = 0; i < valeurs->size() && static_cast<std::int64_t>(i) < dlc; ++i)
                octets.append(static_cast<char>((*valeurs)[i] & 0xFF));
        QCanBusFrame trame(id, octets);
        // A standard identifier has 11 bits, up to 0x7FF; 0x800 and above need the extended
        // format.
        trame.setExtendedFrameFormat(id > 0x7FF);
        int code = PluginCanLinux::CodeNonInitialise;
        if (device_ && device_->state() == QCanBusDevice::ConnectedState)
            code = device_->writeFrame(trame) ? 0 : PluginCanLinux::CodeConnexionImpossible;
        RappelsNommes::Envoyer(Arg(a, 3), Arg(a, 4), std::to_string(code));
    }

    void Fermer()
    {
        if (!device_)
            return;
        // device_ is cleared and the signals are cut before disconnecting, so closing does not
        // trigger the handlers. deleteLater() is used because this can run inside one of the
        // device's own signals.
        QCanBusDevice* d = device_;
        device_ = nullptr;
        QObject::disconnect(d, nullptr, nullptr, nullptr);
        d->disconnectDevice();
        d->deleteLater();
    }

    QPointer<QCanBusDevice> device_;
    std::string go_, lecture_, init_;
    bool repondu_ = false;
};
} // namespace

// Registers a single shared instance, so all calls by name work on the same link.
void PluginCanLinux::Enregistrer() { Plugin::Enregistrer(Classe, std::make_shared<ClasseCanLinux>()); }
