/*
 * Answers the serial bridge's method names with a Qt serial port. The constructor only configures
 * the port and connects its signals; "open" must come before "send" or "sendTxt". Incoming bytes
 * go from readyRead to RappelsNommes under the names given at construction. A failed open or write
 * is thrown as ErreurPlugin, whereas a lost device is logged and closed.
 */
#include "LiaisonSerieLinux.h"

#include "Log.h"
#include "RappelsNommes.h"

LiaisonSerieLinux::LiaisonSerieLinux(std::string chemin, qint32 bauds, std::string nomObjet, std::string nomRappel)
    : chemin_(std::move(chemin)), nomObjet_(std::move(nomObjet)), nomRappel_(std::move(nomRappel))
{
    // Reads the member, because the parameter chemin has already been moved from.
    port_.setPortName(QString::fromStdString(chemin_));
    port_.setBaudRate(bauds);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
        const QByteArray octets = port_.readAll();
        // The explicit length keeps zero bytes inside the chunk. A chunk follows the reads, not
        // the messages, so it may end in the middle of one.
        if (!octets.isEmpty())
            RappelsNommes::Envoyer(nomObjet_, nomRappel_, std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
    });
    // A device that vanished is closed, so the page sees it closed and reconnects.
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_, [this](QSerialPort::SerialPortError e) {
        // Other errors leave the port as it is; open and write failures are reported by their own
        // calls.
        if (e == QSerialPort::ResourceError && port_.isOpen())
        {
            Log::Avertissement("[PortSerie] " + chemin_ + " perdu : " + port_.errorString().toStdString());
            port_.close();
        }
    });
}

LiaisonSerieLinux::~LiaisonSerieLinux()
{
    if (port_.isOpen())
        port_.close();
}

void LiaisonSerieLinux::Ouvrir()
{
    if (port_.isOpen())
        return;
    if (!port_.open(QIODevice::ReadWrite))
        throw ErreurPlugin("ouverture de " + chemin_ + " impossible : " + port_.errorString().toStdString());
}

void LiaisonSerieLinux::Ecrire(const char* donnees, qint64 taille)
{
    if (!port_.isOpen())
        throw ErreurPlugin(chemin_ + " n'est pas ouvert");
    // A short write counts as a failure, as does the negative result of an error.
    if (port_.write(donnees, taille) != taille)
        throw ErreurPlugin("écriture sur " + chemin_ + " : " + port_.errorString().toStdString());
    // Starts sending the buffered bytes now instead of at a later turn of the event loop.
    port_.flush();
}

ValeurPlugin LiaisonSerieLinux::Appeler(const std::string& methode, const ArgumentsPlugin& arguments)
{
    if (methode == "open")
    {
        Ouvrir();
        return {};
    }
    if (methode == "isOpen")
        return port_.isOpen();
    if (methode == "sendTxt")
    {
        const std::string texte = arguments.empty() ? std::string{} : ValeursPlugin::EnTexte(arguments[0]);
        Ecrire(texte.data(), static_cast<qint64>(texte.size()));
        return {};
    }
    if (methode == "send")
    {
        const OctetsPlugin octets = arguments.empty() ? OctetsPlugin{} : ValeursPlugin::EnOctets(arguments[0]);
        Ecrire(reinterpret_cast<const char*>(octets.data()), static_cast<qint64>(octets.size()));
        return {};
    }
    if (methode == "close")
    {
        if (port_.isOpen())
            port_.close();
        return {};
    }
    throw ErreurPlugin("SerialDataBridge : méthode inconnue " + methode);
}
