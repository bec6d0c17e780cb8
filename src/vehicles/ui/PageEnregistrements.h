#pragma once
#include "Log.h"
#include "Routine.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The steps the vehicle and implement tabs share, over their record type: the list rows, the
// highlight, the wizard's shortcuts, the active record's saved copy, deletion and the wizard's
// save. The tab keeps its state in its own static fields and names them for this base:
// `lignes`, `details`, `ligneSurbrillance`, `visible`, `liens`, `routineSuppression`, `Actif()`,
// `Selection()`, `IndexDe(record)`, `RecordDe(ligne)`, `Afficher(record)`, `Selectionner(record)`,
// `PagesRaccourcis`, `NombrePagesAssistantDefaut`, and the log words `Journal` ("[Outils]"),
// `DuRecord` ("de l'outil") and `NomRecord` ("outil").
template <class Page, class Record>
class PageEnregistrements
{
public:
    // The wizard's save: a new record is appended and numbered, a modified one replaced at its
    // index; the rows are rebuilt and the saved one shown. A modified active record takes the
    // stored fields through `copier`, so that everything holding it sees them. False when the
    // list file could not be written.
    static bool EnregistrerAssistant(Record& r, bool nouveau, const std::function<void(Record& actif, const Record&)>& copier)
    {
        try
        {
            if (nouveau)
            {
                Page::IndexDe(r) = Recharger(false);
                SauvegardesBinaireGenerique::SauvegardeObjet(r, Record::Dossier, Record::NomListe, false);
            }
            else
                SauvegardesBinaireGenerique::ModifierObjetBinaire(Page::IndexDe(r), r, Record::Dossier, Record::NomListe);
        }
        catch (const std::exception& e)
        {
            Log::Erreur(Texte("Enregistrement ", Page::DuRecord, " impossible : ") + e.what());
            Recharger(true);
            return false;
        }
        const int n = Recharger(true);
        const int ligne = nouveau ? n - 1 : Page::IndexDe(r);
        auto& actif = Page::Actif();
        std::shared_ptr<Record> affiche;
        if (!nouveau && actif && Page::IndexDe(*actif) == Page::IndexDe(r))
        {
            copier(*actif, r);
            affiche = actif;
        }
        else if (ligne >= 0 && ligne < static_cast<int>(Page::lignes.size()))
            affiche = Page::RecordDe(Page::lignes[static_cast<std::size_t>(ligne)]);
        else
            affiche = std::make_shared<Record>(r);
        Surbrillance(ligne, true);
        Page::Afficher(affiche);
        return true;
    }

protected:
    static GestionnaireRoutines& Routines()
    {
        static GestionnaireRoutines routines;
        return routines;
    }

    static void Changement()
    {
        if (Page::liens.changement)
            Page::liens.changement();
    }

    static std::string Texte(const char* avant, const char* mot, const char* apres)
    {
        return std::string(Page::Journal) + " " + avant + mot + apres;
    }

    // The wizard on that record at that page, flagged as a modification when `modifier`.
    static void OuvrirAssistant(const std::shared_ptr<Record>& r, bool modifier, int page)
    {
        r->Modifier(modifier);
        if (Page::liens.ouvrirAssistant)
            Page::liens.ouvrirAssistant(r, page);
    }

    static void OuvrirNouveau()
    {
        if (Page::liens.ouvrirAssistant)
            Page::liens.ouvrirAssistant(std::make_shared<Record>(), 0);
    }

    // The page a shortcut button opens; past the table, the wizard's summary (its last page).
    static int PageRaccourci(int bouton)
    {
        if (bouton >= 0 && bouton < static_cast<int>(Page::PagesRaccourcis.size()))
            return Page::PagesRaccourcis[static_cast<std::size_t>(bouton)];
        const int pages =
            Page::liens.nombrePagesAssistant ? Page::liens.nombrePagesAssistant() : Page::NombrePagesAssistantDefaut;
        return pages - 2;
    }

    static void ClicLigne(int position)
    {
        if (position < 0 || position >= static_cast<int>(Page::lignes.size()))
            return;
        auto& ligne = Page::lignes[static_cast<std::size_t>(position)];
        Page::ligneSurbrillance = position;
        Page::IndexDe(*Page::RecordDe(ligne)) = position;
        Page::Afficher(Page::RecordDe(ligne));
    }

    // Reloads the rows from the stored records (only when `remplir`), dropping a highlight left
    // past the end. A list that cannot be read is logged and counts as empty. Returns the number
    // of stored records.
    static int Recharger(bool remplir)
    {
        Page::lignes.clear();
        std::vector<Record> liste;
        try
        {
            liste = ChargerListe();
        }
        catch (const std::exception& e)
        {
            Log::Erreur(std::string(Page::Journal) + " Lecture de la liste impossible : " + e.what());
        }
        if (remplir)
            for (std::size_t i = 0; i < liste.size(); ++i)
                Page::lignes.push_back({std::make_shared<Record>(std::move(liste[i])), static_cast<int>(i)});
        if (Page::ligneSurbrillance >= static_cast<int>(Page::lignes.size()))
            Page::ligneSurbrillance = -1;
        Changement();
        return static_cast<int>(liste.size());
    }

    static void Surbrillance(int index, bool surbrillance)
    {
        // "ACTIF" follows the active record itself: a highlighted row is only the one shown.
        if (surbrillance)
            Page::ligneSurbrillance = index;
        Changement();
    }

    static int LigneActive() { return Page::Actif() ? Page::IndexDe(*Page::Actif()) : -1; }

    // The active record's row highlighted and its details shown; false without one.
    static bool MontrerActif()
    {
        const auto& actif = Page::Actif();
        if (!actif)
            return false;
        Surbrillance(Page::IndexDe(*actif), true);
        Page::Afficher(actif);
        return true;
    }

    static void RemplacerDansListe(const Record& r)
    {
        try
        {
            SauvegardesBinaireGenerique::ModifierObjetBinaire(Page::IndexDe(r), r, Record::Dossier, Record::NomListe);
        }
        catch (const std::exception& e)
        {
            Log::Erreur(Texte("Enregistrement ", Page::DuRecord, " impossible : ") + e.what());
        }
    }

    // The record is active either way; a failed copy only loses the restore at next start.
    static void EnregistrerCopieActif(const Record& r)
    {
        try
        {
            SauvegardesBinaireGenerique::SauvegardeObjet(r, Record::Dossier, Record::NomParam, true);
        }
        catch (const std::exception& e)
        {
            Log::Erreur(Texte("Enregistrement ", Page::DuRecord, " actif impossible : ") + e.what());
        }
    }

    // The list record designated by the saved copy's index; none when the copy or the list is
    // missing or empty, or the index is outside it.
    static std::shared_ptr<Record> Dernier()
    {
        std::optional<Record> copie;
        std::vector<Record> liste;
        try
        {
            copie = SauvegardesBinaireGenerique::ChargerObjet<Record>(Record::Dossier, Record::NomParam);
            if (!copie)
                return nullptr;
            liste = ChargerListe();
        }
        catch (const std::exception& e)
        {
            Log::Erreur(Texte("Lecture du dernier ", Page::NomRecord, " impossible : ") + e.what());
            return nullptr;
        }
        const int index = Page::IndexDe(*copie);
        if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
            return nullptr;
        return std::make_shared<Record>(std::move(liste[static_cast<std::size_t>(index)]));
    }

    // Deletes stored record `index` in one rewrite, every index its position after it. The
    // active record and the saved copy that designates it at start-up follow, or go with the
    // deleted one.
    static bool Supprimer(int index)
    {
        std::vector<Record> liste = ChargerListe();
        if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
            return false;
        liste.erase(liste.begin() + index);
        for (std::size_t i = 0; i < liste.size(); ++i)
            Page::IndexDe(liste[i]) = static_cast<int>(i);
        SauvegardesBinaireGenerique::SauvegardeListe(liste, Record::Dossier, Record::NomListe);

        auto& actif = Page::Actif();
        auto copie = SauvegardesBinaireGenerique::ChargerObjet<Record>(Record::Dossier, Record::NomParam);
        const int indexCopie = actif ? Page::IndexDe(*actif) : copie ? Page::IndexDe(*copie) : -1;
        if (actif && Page::IndexDe(*actif) == index)
            actif.reset();
        else if (actif && Page::IndexDe(*actif) > index)
            --Page::IndexDe(*actif);
        if (indexCopie == index)
            SauvegardesBinaire::SupprimerFichier(Record::Dossier, std::string(Record::NomParam) + "_" +
                                                                      BinarySerializer::GetPublicFields<Record>().Nom() + ".bin");
        else if (indexCopie > index && copie)
        {
            Record nouvelle = actif ? *actif : *copie;
            Page::IndexDe(nouvelle) = indexCopie - 1;
            SauvegardesBinaireGenerique::SauvegardeObjet(nouvelle, Record::Dossier, Record::NomParam, true);
        }
        return true;
    }

    // Asks `question` about the shown record and deletes it on yes (one routine at a time).
    static void DemarrerSuppression(std::string question)
    {
        Routines().Arreter(Page::routineSuppression);
        Page::routineSuppression = Routines().Demarrer(RoutineSuppression(Page::Selection(), std::move(question)));
    }

    // What every tab forgets on reset; the tab then resets its own.
    static void Reinitialiser()
    {
        Routines().ArreterTout();
        Page::Actif().reset();
        Page::Selection().reset();
        Page::lignes.clear();
        Page::details = {};
        Page::ligneSurbrillance = -1;
        Page::visible = false;
        Page::routineSuppression = 0;
        Page::liens = {};
    }

private:
    static std::vector<Record> ChargerListe()
    {
        return SauvegardesBinaireGenerique::ChargerListe<Record>(Record::Dossier, Record::NomListe);
    }

    static Routine RoutineSuppression(std::shared_ptr<Record> r, std::string question)
    {
        std::function<int()> reponse;
        if (Page::liens.question)
            reponse = Page::liens.question(Page::TitreAlerte, question);
        if (!reponse)
            co_return;
        while (reponse() == 0)
            co_await AttendreFrame{};
        if (reponse() != 1)
            co_return;
        try
        {
            Supprimer(Page::IndexDe(*r));
        }
        catch (const std::exception& e)
        {
            Log::Erreur(Texte("Suppression ", Page::DuRecord, " impossible : ") + e.what());
            co_return;
        }
        // The deleted record is never left shown: validating it would bring it back.
        Page::Selection().reset();
        Page::details = {};
        Page::ligneSurbrillance = -1;
        Recharger(true);
        if (const auto actif = Page::Actif())
        {
            Page::Selectionner(actif);
            MontrerActif();
        }
        Changement();
    }
};
