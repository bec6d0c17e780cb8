#pragma once
#include "Routine.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <string>

// The two side menus over the working screen. Right: receiver, vehicles, implements, lines and
// fields, settings; left: start menu, tasks, saves, deletions; plus the lines and tasks
// shortcuts. Opening an entry shows its page's canvas and runs the entry's extra step; it
// hides no other page (each page closes by its own back button).
class AnimationMenuLatScript : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> btnAffCanvas MEMBER btnAffCanvas_)
    Q_PROPERTY(QList<QObject*> canvas MEMBER canvas_)
    Q_PROPERTY(QList<QObject*> btnAffCanvasGauche MEMBER btnAffCanvasGauche_)
    Q_PROPERTY(QList<QObject*> canvasLatGauche MEMBER canvasLatGauche_)
    Q_PROPERTY(QObject* btnRaccourcieLigne MEMBER btnRaccourcieLigne_)
    Q_PROPERTY(QObject* btnRaccourcieTache MEMBER btnRaccourcieTache_)

public:
    explicit AnimationMenuLatScript(QQuickItem* parent = nullptr);
    ~AnimationMenuLatScript() override;

    // Right-menu entry; an index outside the buttons does nothing.
    Q_INVOKABLE void ActiveCanvas(int index);
    // Left-menu entry; likewise.
    Q_INVOKABLE void ActiveCanvasGauche(int index);
    // Picture (a packaged resource path) and label of right button numBtn.
    Q_INVOKABLE void SetBtnImage(const QString& chemin, const QString& text, int numBtn);

    static AnimationMenuLatScript* Instance() { return instance_; }

protected:
    void componentComplete() override;

private:
    Routine Demarrage();

    QList<QObject*> btnAffCanvas_, canvas_, btnAffCanvasGauche_, canvasLatGauche_;
    QPointer<QObject> btnRaccourcieLigne_, btnRaccourcieTache_;
    GestionnaireRoutines routines_;
    static inline AnimationMenuLatScript* instance_ = nullptr;
};
