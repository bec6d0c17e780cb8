/*
 * Offers USB-serial adapters through the plug-in interface, where Appeler selects the operation by
 * method name. The expected order is getListeUsb, getInterfaceName to choose a device, connexion,
 * then writes and finally deconnexion. Connexion starts a thread that owns the port, and all port
 * work is sent there through a context object living on it. Received data goes to the listener on
 * that same thread, so the listener table is guarded by a mutex.
 */
#include "PluginUsbSerieLinux.h"

#include "Log.h"

#include <QMetaObject>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>

#include <algorithm>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace
{
// One USB-serial object: its port lives on its own thread from connection to disconnection.
class ObjetUsbSerie : public ObjetPlugin
{
public:
    // Closing here ends the port's thread before the members its callbacks use are destroyed.
    ~ObjetUsbSerie() override { Fermer(); }

    void DefinirEcouteur(const std::string& interfaceEcouteur,
                         std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur) override
    {
        // The port's thread may be reading the table at this moment.
        std::lock_guard<std::mutex> g(verrouEcouteur_);
        ecouteurs_[interfaceEcouteur] = std::move(ecouteur);
    }

    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& arguments) override
    {
        if (methode == "getListeUsb")
        {
            // The list is kept because getInterfaceName takes an index into it; a new listing
            // changes what an index refers to.
            liste_ = PluginUsbSerieLinux::Peripheriques();
            // No device answers no list, as the tablet's plug-in does: the page then says so.
            if (liste_.empty())
                return std::monostate{};
            return TextesPlugin(liste_);
        }
        if (methode == "getInterfaceName")
        {
            const auto index = arguments.empty() ? -1 : ValeursPlugin::EnEntier(arguments[0], -1);
            // A missing argument becomes -1 and is refused here, as is any index before a first
            // listing.
            if (index < 0 || index >= static_cast<std::int64_t>(liste_.size()))
                throw ErreurPlugin("périphérique inconnu : " + std::to_string(index));
            // The choice is stored before the probe, and connexion uses it later.
            choisi_ = liste_[static_cast<std::size_t>(index)];
            // Opens the device just to test access. O_NONBLOCK avoids waiting for a carrier signal
            // and O_NOCTTY keeps the device from becoming the process's controlling terminal.
            const int fd = ::open(choisi_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (fd < 0)
                return EntiersPlugin{-1};
            ::close(fd);
            return EntiersPlugin{1};
        }
        if (methode == "connexion")
            return Connexion();
        if (methode == "deconnexion")
        {
            Fermer();
            return std::string("Déconnecté");
        }
        if (methode == "ecrireDonnees" || methode == "ecrireDonneesString")
        {
            const OctetsPlugin octets = arguments.empty() ? OctetsPlugin{} : ValeursPlugin::EnOctets(arguments[0]);
            return Ecrire(QByteArray(reinterpret_cast<const char*>(octets.data()), qsizetype(octets.size())));
        }
        throw ErreurPlugin("méthode inconnue : " + methode);
    }

private:
    std::string Connexion()
    {
        // A previous link is closed first, even when no device turns out to be chosen.
        Fermer();
        if (choisi_.empty())
            return "Aucun périphérique choisi";
        fil_ = new QThread;
        contexte_ = new QObject;
        // Functors invoked on the context now run on the new thread, once its event loop is
        // started.
        contexte_->moveToThread(fil_);
        fil_->start();
        std::string resultat;
        const QString chemin = QString::fromStdString(choisi_);
        // The blocking call waits for the functor to finish, which is what makes capturing
        // resultat by reference valid.
        QMetaObject::invokeMethod(
            contexte_,
            [this, chemin, &resultat]
            {
                // The port is created on the thread that will use it, because its notifications
                // depend on that thread's event loop. The context is its parent and so deletes it.
                port_ = new QSerialPort(chemin, contexte_);
                port_->setBaudRate(115200);
                port_->setDataBits(QSerialPort::Data8);
                port_->setParity(QSerialPort::NoParity);
                port_->setStopBits(QSerialPort::OneStop);
                port_->setFlowControl(QSerialPort::NoFlowControl);
                if (!port_->open(QIODevice::ReadWrite))
                {
                    resultat = "Erreur de connexion : " + port_->errorString().toStdString();
                    delete port_;
                    port_ = nullptr;
                    return;
                }
                QObject::connect(port_, &QSerialPort::readyRead, port_,
                                 [this]
                                 {
                                     const QByteArray lu = port_->readAll();
                                     // The listener is copied under the lock and called after its
                                     // release, so it can call DefinirEcouteur without a deadlock.
                                     // Only the first entry of the table receives the data.
                                     std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur;
                                     {
                                         std::lock_guard<std::mutex> g(verrouEcouteur_);
                                         if (auto it = ecouteurs_.begin(); it != ecouteurs_.end())
                                             ecouteur = it->second;
                                     }
                                     if (ecouteur)
                                         ecouteur("onDataReceived",
                                                  {std::string(lu.constData(), std::size_t(lu.size()))});
                                 });
                ouvert_ = true;
                resultat = "Connecté à " + chemin.toStdString();
            },
            Qt::BlockingQueuedConnection);
        // A failed open still leaves a running thread and a context, which are taken down here.
        if (!ouvert_)
            Fermer();
        return resultat;
    }

    std::int64_t Ecrire(const QByteArray& octets)
    {
        if (!ouvert_)
        {
            Log::Avertissement("[UsbSerieLinux] Écriture sans port ouvert, ignorée");
            return -1;
        }
        // The write is queued, so the bytes are captured by value and the result counts bytes
        // handed over, not bytes sent. When a listener calls this from the port's thread, the
        // functor runs at once.
        QMetaObject::invokeMethod(contexte_,
                                  [this, octets]
                                  {
                                      if (port_)
                                          port_->write(octets);
                                  });
        return octets.size();
    }

    // Stops the link and can be called again when nothing is open. It must not run on the port's
    // own thread, for instance from the listener, since a blocking queued call to the current
    // thread deadlocks.
    void Fermer()
    {
        ouvert_ = false;
        if (!fil_)
            return;
        QMetaObject::invokeMethod(
            contexte_,
            [this]
            {
                // The port is null here when opening it failed.
                if (port_)
                    port_->close();
                port_ = nullptr;
            },
            Qt::BlockingQueuedConnection);
        // The context and its port go on their own thread as it finishes.
        contexte_->deleteLater();
        contexte_ = nullptr;
        fil_->quit();
        // A QThread must not be deleted while it is still running.
        fil_->wait();
        delete fil_;
        fil_ = nullptr;
    }

    std::vector<std::string> liste_;
    std::string choisi_;
    QThread* fil_ = nullptr;
    QObject* contexte_ = nullptr;
    // Read and changed only on the port's thread; other threads check ouvert_ instead.
    QSerialPort* port_ = nullptr;
    std::atomic<bool> ouvert_ = false;
    std::mutex verrouEcouteur_;
};
} // namespace

void PluginUsbSerieLinux::Enregistrer()
{
    Plugin::Enregistrer(NomClasse, std::make_shared<PluginUsbSerieLinux>());
}

std::vector<std::string> PluginUsbSerieLinux::Peripheriques()
{
    std::vector<std::string> liste;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (info.hasVendorIdentifier())
            liste.push_back(info.systemLocation().toStdString());
    const QByteArray env = qgetenv("TARNIS_USB_SERIE");
    // Empty pieces and paths already listed are skipped: "/dev/a::/dev/b:/dev/a" adds /dev/a and
    // /dev/b once each.
    for (const QByteArray& chemin : env.split(':'))
        if (!chemin.isEmpty() && std::find(liste.begin(), liste.end(), chemin.toStdString()) == liste.end())
            liste.push_back(chemin.toStdString());
    return liste;
}

std::shared_ptr<ObjetPlugin> PluginUsbSerieLinux::Creer(const ArgumentsPlugin&)
{
    return std::make_shared<ObjetUsbSerie>();
}
