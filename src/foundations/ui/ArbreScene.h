#pragma once
#include <QList>
#include <QObject>
#include <QString>

class BoutonsClick;

// Finding and driving the scene's panels and controls by the names the system gives them.
class ArbreScene
{
public:
    // Direct children of that name, in child order (visual children first for items).
    static QList<QObject*> EnfantsNommes(QObject* parent, const QString& nom);
    static QObject* DernierEnfantNomme(QObject* parent, const QString& nom);
    static QObject* PremierEnfant(QObject* objet);
    // The control of that name at any depth under the panel (layouts may wrap controls).
    static QObject* Controle(QObject* panneau, const QString& nom);
    static BoutonsClick* Bouton(QObject* panneau, const QString& nom);
    // Shown objects are active; hidden ones keep running.
    static void Activer(QObject* objet, bool actif);
    // False when the object has no text to set.
    static bool EcrireTexte(QObject* label, const QString& texte);
    // Rich labels turn line breaks into <br>; plain ones take the text as it is.
    static bool EcrireTexteRiche(QObject* label, const QString& texte);
};
