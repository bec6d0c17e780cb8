#pragma once
#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

// The live coverage between the last kept pairs and the implement, refilled after each drawn
// frame, or the section quads that follow the implement (one vertex colour per section).
class GeometrieQuadsVivants : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sections READ sections WRITE setSections NOTIFY sectionsChanged)
    Q_PROPERTY(int nombreQuads READ nombreQuads NOTIFY nombreQuadsChanged)

public:
    explicit GeometrieQuadsVivants(QQuick3DObject* parent = nullptr);
    ~GeometrieQuadsVivants() override;

    // False: the live coverage quads; true: the section quads.
    bool sections() const { return sections_; }
    void setSections(bool sections);
    int nombreQuads() const { return nombreQuads_; }
    Q_INVOKABLE void Actualiser();

signals:
    void sectionsChanged();
    void nombreQuadsChanged();

private:
    bool sections_ = false;
    int nombreQuads_ = 0;
    int rappel_ = 0;
};
