#include "ObjetScene.h"

#include "Scene.h"

ObjetScene::~ObjetScene()
{
    std::string nom = nom_.toStdString();
    if (enregistre_ && Scene::Trouver(nom) == enregistre_)
        Scene::Retirer(nom);
}

void ObjetScene::componentComplete()
{
    QObject* objet = cible_ ? cible_.data() : parent();
    if (!objet)
        return;
    if (nom_.isEmpty())
        nom_ = objet->objectName();
    if (nom_.isEmpty())
        return;
    enregistre_ = objet;
    std::string nom = nom_.toStdString();
    Scene::Enregistrer(nom, objet);
    // The object may go first (we are often its child): its name must not outlive it.
    connect(objet, &QObject::destroyed, [nom](QObject* o) {
        if (Scene::Trouver(nom) == o)
            Scene::Retirer(nom);
    });
}
