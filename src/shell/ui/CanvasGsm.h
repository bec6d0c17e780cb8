#pragma once
#include "GsmInterface.h"
#include "ListeApn.h"
#include "Routine.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The mobile-network page: operator, SIM, network type, signal, mobile data, and the APN list
// with add, modify, delete and make-active. Rooted tablets only; active while its tab is shown.
// Its handlers answer under the fixed scene name "CanvasGsm".
class CanvasGsm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actif READ actif WRITE Activer NOTIFY changement)
    Q_PROPERTY(int nombreImages MEMBER nombreImages_)
    Q_PROPERTY(bool service READ service NOTIFY changement)
    Q_PROPERTY(QString labelOperateur MEMBER labelOperateur_ NOTIFY changement)
    Q_PROPERTY(QString labelEtatSim MEMBER labelEtatSim_ NOTIFY changement)
    Q_PROPERTY(QString labelTypeReseau MEMBER labelTypeReseau_ NOTIFY changement)
    Q_PROPERTY(int indexSignal MEMBER indexSignal_ NOTIFY changement)
    Q_PROPERTY(bool donneesMobileActive MEMBER donneesMobileActive_ NOTIFY changement)
    Q_PROPERTY(bool donneesInteractable MEMBER donneesInteractable_ NOTIFY changement)
    Q_PROPERTY(bool chargementVisible MEMBER chargement_ NOTIFY changement)
    // One map per row: id, nom, apn, texte (styled, never the password); rebuilt rows only.
    Q_PROPERTY(QVariantList lignes READ lignes NOTIFY lignesChange)
    // The highlighted row and the row marked "ACTIF", -1 for none.
    Q_PROPERTY(int surbrillance MEMBER surbrillance_ NOTIFY changement)
    Q_PROPERTY(int marque MEMBER marque_ NOTIFY changement)
    Q_PROPERTY(bool formulaireVisible MEMBER formulaire_ NOTIFY changement)
    Q_PROPERTY(QString titreFormulaire MEMBER titreFormulaire_ NOTIFY changement)
    Q_PROPERTY(bool avancesVisibles MEMBER avances_ NOTIFY changement)
    Q_PROPERTY(QString labelParamAvancer MEMBER labelParamAvancer_ NOTIFY changement)
    Q_PROPERTY(QString inputNom MEMBER inputNom_ NOTIFY changement)
    Q_PROPERTY(QString inputApn MEMBER inputApn_ NOTIFY changement)
    Q_PROPERTY(QString inputUser MEMBER inputUser_ NOTIFY changement)
    Q_PROPERTY(QString inputMdp MEMBER inputMdp_ NOTIFY changement)
    Q_PROPERTY(QString inputMcc MEMBER inputMcc_ NOTIFY changement)
    Q_PROPERTY(QString inputMnc MEMBER inputMnc_ NOTIFY changement)

public:
    static constexpr const char* NomScene = "CanvasGsm";

    explicit CanvasGsm(QObject* parent = nullptr);
    ~CanvasGsm() override;

    void Activer(bool actif);
    Q_INVOKABLE void DemandeListe();
    Q_INVOKABLE void ClicLigne(int index);
    Q_INVOKABLE void Ajouter();
    Q_INVOKABLE void Modifier();
    Q_INVOKABLE void BasculerAvances();
    Q_INVOKABLE void ValiderFormulaire();
    Q_INVOKABLE void AnnulerFormulaire();
    Q_INVOKABLE void Supprimer();
    Q_INVOKABLE void Selectionner();
    Q_INVOKABLE void DonneesMobile();
    // The settings host's closing of the inner panels (the form).
    Q_INVOKABLE void FermerPanneaux();

    bool actif() const { return actif_; }
    bool service() const { return static_cast<bool>(gsm_); }
    QVariantList lignes() const;

signals:
    void changement();
    void lignesChange();

private:
    Routine Poll();
    void DetruireLignes();
    void ViderSaisies();
    void OnListe(const std::string& t);
    void OnDonnees(const std::string& t);
    bool Boutons() const { return actif_ && gsm_; }

    std::unique_ptr<GsmInterface> gsm_;
    bool actif_ = false;
    int nombreImages_ = 5;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id poll_ = 0;
    std::vector<EntreeApn> lignes_;
    int surbrillance_ = -1, marque_ = -1;
    std::optional<EntreeApn> selection_; // the chosen row; gone with its row
    std::string dernierApnActuel_;
    // What the page shows until the first answers (and on a tablet that is not rooted).
    QString labelOperateur_ = QStringLiteral("Opérateur : -"), labelEtatSim_ = QStringLiteral("État SIM : -"),
            labelTypeReseau_ = QStringLiteral("-");
    int indexSignal_ = 0;
    bool donneesMobileActive_ = false, donneesInteractable_ = true, chargement_ = false;
    bool formulaire_ = false, avances_ = false;
    QString titreFormulaire_, labelParamAvancer_ = QStringLiteral("Paramètres avancés\n▼");
    QString inputNom_, inputApn_, inputUser_, inputMdp_, inputMcc_, inputMnc_;
};
