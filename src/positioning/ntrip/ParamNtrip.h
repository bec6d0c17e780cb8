#pragma once
#include "AjoutNtripConnexion.h"
#include "ClientNtrip.h"
#include "Logs.h"
#include "Minuterie.h"
#include "Routine.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>
#include <vector>

// The NTRIP page and its client in one component: the stored profiles with their rows, the
// connect/disconnect/add/modify/delete buttons, the connection panel, the event log and its
// e-mail. It lives from launch to exit; hiding it leaves the client running.
class ParamNtrip : public QObject, public IPageNtrip
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool visible READ visible NOTIFY changement)
    Q_PROPERTY(QString textErreur READ textErreur NOTIFY changement)
    Q_PROPERTY(bool indicateurVert READ indicateurVert NOTIFY changement)
    Q_PROPERTY(QString textEtatConnexion READ textEtatConnexion NOTIFY changement)
    Q_PROPERTY(QString textAdresse READ textAdresse NOTIFY changement)
    Q_PROPERTY(QString textInfoPointDeMontage READ textInfoPointDeMontage NOTIFY changement)
    Q_PROPERTY(QString textUser READ textUser NOTIFY changement)
    Q_PROPERTY(QString textInfoBase READ textInfoBase NOTIFY changement)
    Q_PROPERTY(QString textInfoDistanceBase READ textInfoDistanceBase NOTIFY changement)
    // One map per row: url, pointDeMontage, utilisateur, etat ("ACTIF" or ""), surbrillance.
    // Changes only when the rows are rebuilt, so that a press or a status keeps the list as it is.
    Q_PROPERTY(QVariantList lignes READ lignes NOTIFY lignesChange)
    // Rows highlighted and marked "ACTIF", -1 for none.
    Q_PROPERTY(int ligneSurbrillance READ ligneSurbrillance NOTIFY changement)
    Q_PROPERTY(int ligneActive READ ligneActive NOTIFY changement)
    Q_PROPERTY(bool chargementVisible READ chargementVisible NOTIFY changement)
    Q_PROPERTY(bool exportActif READ exportActif NOTIFY changement)
    Q_PROPERTY(QString questionTitre READ questionTitre NOTIFY changement)
    Q_PROPERTY(QString questionTexte READ questionTexte NOTIFY changement)
    Q_PROPERTY(bool questionVisible READ questionVisible NOTIFY changement)
    Q_PROPERTY(QString alerteTitre READ alerteTitre NOTIFY changement)
    Q_PROPERTY(QString alerteTexte READ alerteTexte NOTIFY changement)
    Q_PROPERTY(bool alerteVisible READ alerteVisible NOTIFY changement)
    Q_PROPERTY(AjoutNtripConnexion* editeur READ editeur CONSTANT)

public:
    static constexpr const char* NomScene = "ParamNtrip";
    static constexpr const char* FichierLogNtrip = "ntrip_event_log.bin";
    static constexpr const char* FichierExport = "ntrip_export.txt";

    explicit ParamNtrip(QObject* parent = nullptr);
    ~ParamNtrip() override;

    // Buttons.
    Q_INVOKABLE void Call(bool utilisateur) { client_.Call(utilisateur); }
    Q_INVOKABLE void Deconnexion(bool forcer, bool utilisateur) { client_.Deconnexion(forcer, utilisateur); }
    Q_INVOKABLE void NouvelleConnexion();
    Q_INVOKABLE void OnClickModifNtrip();
    Q_INVOKABLE void Quitter();
    Q_INVOKABLE void SupprNtripConnexion();
    Q_INVOKABLE void OnClickExportLogs();
    Q_INVOKABLE void OnClickSupprLogsNtrip();
    // The receiver page opens it: rows rebuilt, then shown.
    Q_INVOKABLE void Afficher();
    Q_INVOKABLE void ClicLigne(int position);
    Q_INVOKABLE void RepondreQuestion(bool oui);
    Q_INVOKABLE void FermerAlerte();

    Q_INVOKABLE int RecupListNtrip(bool test);
    void SelectNtripEnSurbrillance(int index, bool surbrillance, bool actif, std::shared_ptr<Ntrip> ntrip) override;
    void AfficherInfoNtrip() override;
    void DefinirTexteErreur(const QString& texte) override;
    void DefinirIndicateur(bool vert) override;
    void InitDernierUtilNtrip();
    void ModificationNtrip(const std::shared_ptr<Ntrip>& profil);
    void Alerte(const QString& titre, const QString& texte);
    // The e-mail body for the active profile; never the password.
    QString CorpsEmail() const;

    ClientNtrip& Client() { return client_; }
    Logs& loggerNtrip() { return logger_; }
    const std::string& DossierLogNtrip() const { return dossierLogNtrip_; }
    // Profiles of the rows, in row order.
    const std::vector<std::shared_ptr<Ntrip>>& Profils() const { return profils_; }

    bool visible() const { return visible_; }
    QString textErreur() const { return textErreur_; }
    bool indicateurVert() const { return indicateurVert_; }
    QString textEtatConnexion() const { return textEtatConnexion_; }
    QString textAdresse() const { return textAdresse_; }
    QString textInfoPointDeMontage() const { return textInfoPointDeMontage_; }
    QString textUser() const { return textUser_; }
    QString textInfoBase() const { return QString(); }
    QString textInfoDistanceBase() const { return QString(); }
    QVariantList lignes() const;
    int ligneSurbrillance() const;
    int ligneActive() const;
    bool chargementVisible() const { return chargementVisible_; }
    bool exportActif() const { return exportActif_; }
    QString questionTitre() const { return questionTitre_; }
    QString questionTexte() const { return questionTexte_; }
    bool questionVisible() const { return questionVisible_; }
    QString alerteTitre() const { return alerteTitre_; }
    QString alerteTexte() const { return alerteTexte_; }
    bool alerteVisible() const { return alerteVisible_; }
    AjoutNtripConnexion* editeur() { return &editeur_; }

signals:
    void changement();
    void lignesChange();
    // The log e-mail has been answered (tests and the page wait on it).
    void emailTermine(bool succes);

private:
    struct Ligne
    {
        bool surbrillance = false;
        bool actif = false;
    };
    enum class Reponse
    {
        Aucune,
        Oui,
        Non
    };

    void DebutPage();
    void RaccorderPosition();
    void PoserQuestion(const QString& titre, const QString& texte);
    Routine RoutineSupprimerProfil();
    Routine RoutineExporterLogs();
    Routine RoutineSupprimerLogs();
    void EporterLogs();

    Minuterie minuterie_;
    std::string dossierLogNtrip_;
    Logs logger_;
    ClientNtrip client_;
    AjoutNtripConnexion editeur_;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id routineQuestion_ = 0;
    bool serieConnue_ = false; // the serial receiver page, found at the end of the first frame
    bool listeLisible_ = true; // the last reload read the list file (missing counts as read)

    std::vector<std::shared_ptr<Ntrip>> profils_;
    std::vector<Ligne> etatsLignes_;
    bool visible_ = false;
    QString textErreur_;
    bool indicateurVert_ = false;
    QString textEtatConnexion_ = QStringLiteral("Déconnecté");
    QString textAdresse_, textInfoPointDeMontage_, textUser_;
    bool chargementVisible_ = false;
    bool exportActif_ = true;
    QString questionTitre_, questionTexte_;
    bool questionVisible_ = false;
    Reponse reponse_ = Reponse::Aucune;
    QString alerteTitre_, alerteTexte_;
    bool alerteVisible_ = false;
};
