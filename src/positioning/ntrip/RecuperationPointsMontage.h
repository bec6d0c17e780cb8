#pragma once
#include "Minuterie.h"

#include <QByteArray>
#include <QHostInfo>
#include <QObject>
#include <QString>
#include <QTcpSocket>

#include <functional>

// One source-table fetch ("GET /" without credentials) on its own socket; deletes itself
// when it has reported. Every message goes to `statut`; `table` gets the text that was read
// when the fetch got that far.
class RecuperationPointsMontage : public QObject
{
    Q_OBJECT
public:
    static constexpr double DelaiLectureS = 2.0;
    static constexpr double DelaiConnexionS = 20.0;
    static constexpr qint64 TailleBloc = 4096;

    struct Rappels
    {
        std::function<void(const QString&)> statut;
        std::function<void(const QByteArray&)> table; // text to list (contains "STR")
    };

    // Starts the fetch; the object lives until it has reported.
    static RecuperationPointsMontage* Lancer(const std::string& url, int port, Minuterie& minuterie, Rappels rappels,
                                             QObject* parent);

private:
    RecuperationPointsMontage(Minuterie& minuterie, Rappels rappels, QObject* parent);
    void Demarrer(const std::string& url, int port);
    void Resolu(const QHostInfo& info);
    void Lire();
    void FinLecture();
    void Terminer(const QString& message);

    Minuterie& minuterie_;
    Rappels rappels_;
    QTcpSocket* socket_ = nullptr;
    QString hote_;
    int port_ = 0;
    QByteArray texte_;
    Minuterie::Id minuteur_ = 0;
    bool lecture_ = false;
    bool fini_ = false;
};
