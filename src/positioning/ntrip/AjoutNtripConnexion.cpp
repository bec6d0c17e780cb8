/*
 * Runs the form in which a caster profile is typed, checked and stored. Afficher or ModifNtrip
 * opens it, the input handlers update the working copy ntrip_ together with the displayed text,
 * and Valider stores the copy, has the page reread its list and closes through OnClickRetour. A
 * recognised network address or a port that parses starts a fetch of mount points, whose callbacks
 * fill the list and unlock fields. The counters seance_ and recuperation_ let those callbacks see
 * whether they are still wanted.
 */
#include "AjoutNtripConnexion.h"

#include "AnalyseurTableSources.h"
#include "DepotNtrip.h"
#include "ParamNtrip.h"
#include "RecuperationPointsMontage.h"
#include "ReglagesNtrip.h"
#include "VerificationHoteCaster.h"

#include <charconv>

AjoutNtripConnexion::AjoutNtripConnexion(ParamNtrip& page, Minuterie& minuterie, QObject* parent)
    : QObject(parent), page_(page), minuterie_(minuterie)
{
}

void AjoutNtripConnexion::Statut(const QString& texte)
{
    textErreur_ = texte;
    emit changement();
}

void AjoutNtripConnexion::Interactable(bool actif)
{
    portInteractif_ = actif;
    champsInteractifs_ = actif;
    pointDeMontageInteractif_ = actif;
    emit changement();
}

void AjoutNtripConnexion::Afficher()
{
    // A new profile starts locked: the address verdict can open the port, typing a port opens the
    // mount point, and a received table opens the mount point and the other fields.
    Interactable(false);
    modification_ = false;
    ntrip_ = Ntrip{};
    original_.reset();
    visible_ = true;
    emit changement();
    emit viderMotDePasse();
}

void AjoutNtripConnexion::ModifNtrip(const std::shared_ptr<Ntrip>& profil)
{
    if (!profil)
        return;
    modification_ = true;
    Interactable(true);
    // Kept beside the copy so that validation can write into the very object other holders share.
    original_ = profil;
    ntrip_ = *profil; // a copy: "Retour" must leave the stored and active profile as they were
    inputUrl_ = QString::fromStdString(ntrip_.url);
    inputPort_ = QString::number(ntrip_.port);
    inputUtilisateur_ = QString::fromStdString(ntrip_.utilisateur);
    inputPointDeMontage_ = QString::fromStdString(ntrip_.pointDeMontage);
    motDePasseVide_ = ntrip_.motDePasse.empty();
    visible_ = true;
    emit changement();
    emit urlChange();
    emit portChange();
    emit utilisateurChange();
    emit pointDeMontageChange();
    emit viderMotDePasse();
    // Started once the fields are filled and shown, so that the statuses and the table land on an
    // open form.
    RecupListeMountpoints(ntrip_);
}

void AjoutNtripConnexion::OnInputValueChangedUrl(const QString& texte)
{
    const std::string adresse = texte.toStdString();
    const ReseauxCorrection& reseaux = ReglagesNtrip::Reseaux();
    const auto verdict = VerificationHoteCaster::Verifier(adresse, reseaux);
    if (verdict == VerificationHoteCaster::Verdict::Refusee)
    {
        Statut(QStringLiteral("Erreur : L'adresse NTRIP est fausse"));
        // A refused address puts the field back to the configured host prefix and starts no fetch.
        inputUrl_ = QString::fromStdString(reseaux.prefixeHote);
        emit urlChange();
        return;
    }
    Statut(QString());
    ntrip_.url = adresse;
    inputUrl_ = texte;
    emit urlChange();
    if (verdict == VerificationHoteCaster::Verdict::PortLibre)
    {
        // With a free port the fetch waits for the port field; a network address below has its
        // port fixed and fetches at once.
        portInteractif_ = true;
        emit changement();
        return;
    }
    portInteractif_ = false;
    inputPort_ = QString::number(VerificationHoteCaster::PortReseau);
    ntrip_.port = VerificationHoteCaster::PortReseau;
    emit changement();
    emit portChange();
    RecupListeMountpoints(ntrip_);
}

void AjoutNtripConnexion::OnInputValueChangedPort(const QString& texte)
{
    pointDeMontageInteractif_ = true;
    inputPort_ = texte;
    emit changement();
    emit portChange();
    const std::string t = texte.trimmed().toStdString();
    int port = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), port);
    // The whole trimmed text must be a number: "2101" passes, while "2101x" stops before its end
    // and is left in the field without reaching the profile or starting a fetch.
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size())
        return;
    ntrip_.port = port;
    RecupListeMountpoints(ntrip_);
}

void AjoutNtripConnexion::OnInputValueChangedUtilisateur(const QString& texte)
{
    ntrip_.utilisateur = texte.toStdString();
    inputUtilisateur_ = texte;
    emit utilisateurChange();
}

void AjoutNtripConnexion::OnInputValueChangedMotDePasse(const QString& texte)
{
    ntrip_.motDePasse = texte.toStdString();
    motDePasseVide_ = texte.isEmpty();
    emit changement();
}

void AjoutNtripConnexion::OnInputValueChangedointDeMontage(const QString& texte) { DefinirPointDeMontage(texte); }

void AjoutNtripConnexion::DefinirPointDeMontage(const QString& nom)
{
    ntrip_.pointDeMontage = nom.toStdString();
    inputPointDeMontage_ = nom;
    emit pointDeMontageChange();
}

void AjoutNtripConnexion::RecupListeMountpoints(const Ntrip& profil)
{
    QPointer<AjoutNtripConnexion> moi(this);
    const unsigned seance = seance_;
    const unsigned recuperation = ++recuperation_;
    // Typing "21" and then "210" starts two fetches; when the first answers, its number is no
    // longer recuperation_ and it is ignored. The pointer is tested first because the editor may
    // be gone by then.
    auto courante = [moi, seance, recuperation] {
        return moi && moi->seance_ == seance && moi->recuperation_ == recuperation;
    };
    RecuperationPointsMontage::Rappels rappels;
    rappels.statut = [moi, courante](const QString& texte) {
        if (courante())
            moi->Statut(texte);
    };
    rappels.table = [moi, courante](const QByteArray& table) {
        if (courante())
            moi->AfficherPointsDeMontage(table);
    };
    RecuperationPointsMontage::Lancer(profil.url, profil.port, minuterie_, std::move(rappels), this);
}

void AjoutNtripConnexion::AfficherPointsDeMontage(const QByteArray& table)
{
    points_.clear();
    ligne_ = -1;
    // The names are views into table, so they are copied into QStrings here, before the caller's
    // bytes can go away.
    for (const auto nom :
         AnalyseurTableSources::PointsDeMontage(std::string_view(table.constData(), static_cast<std::size_t>(table.size()))))
        points_.push_back(QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())));
    listeVisible_ = true;
    pointDeMontageInteractif_ = true;
    champsInteractifs_ = true;
    emit changement();
}

void AjoutNtripConnexion::ClicPointDeMontage(int ligne)
{
    // The view may send a row from a list that has since been emptied or shortened.
    if (ligne < 0 || ligne >= points_.size())
        return;
    ligne_ = ligne;
    emit changement();
    DefinirPointDeMontage(points_[ligne]);
}

void AjoutNtripConnexion::Valider()
{
    if (modification_)
        OnClickValiderModifNtrip();
    else
        OnClickValider();
}

void AjoutNtripConnexion::OnClickValider()
{
    // The index is asked for before the profile is added, because the stored record carries it;
    // the second call then rereads the list with the new profile in it.
    ntrip_.index = page_.RecupListNtrip(false);
    DepotNtrip::Ajouter(ntrip_);
    page_.RecupListNtrip(true);
    auto profil = std::make_shared<Ntrip>(ntrip_);
    page_.SelectNtripEnSurbrillance(profil->index, true, false, profil);
    page_.Call(true);
    OnClickRetour();
}

void AjoutNtripConnexion::OnClickValiderModifNtrip()
{
    // Taken before OnClickRetour, which resets ntrip_.
    const int index = ntrip_.index;
    DepotNtrip::Remplacer(index, ntrip_);
    // The profile held in memory (selected, maybe active) takes the saved values.
    if (original_)
        *original_ = ntrip_;
    page_.RecupListNtrip(true);
    // The shared object is passed, not a new one, so the selection and the active stream keep
    // pointing to the same profile.
    page_.SelectNtripEnSurbrillance(index, true, false, original_);
    OnClickRetour();
}

void AjoutNtripConnexion::Vider()
{
    inputUrl_.clear();
    inputPort_.clear();
    inputUtilisateur_.clear();
    inputPointDeMontage_.clear();
    motDePasseVide_ = true;
    points_.clear();
    ligne_ = -1;
}

void AjoutNtripConnexion::OnClickRetour()
{
    // Raised before the fields are emptied: a table arriving later then fails the session test and
    // cannot refill a closed form.
    ++seance_;
    Interactable(false);
    Vider();
    listeVisible_ = false;
    textErreur_.clear();
    visible_ = false;
    modification_ = false;
    original_.reset();
    // Dropped with original_, so the next opening does not inherit this profile's index or
    // password.
    ntrip_ = Ntrip{};
    emit changement();
    emit urlChange();
    emit portChange();
    emit utilisateurChange();
    emit pointDeMontageChange();
    emit viderMotDePasse();
}
