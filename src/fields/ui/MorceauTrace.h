#pragma once
#include "GeometrieRuban.h"

#include <QtQml/qqmlregistration.h>

// One piece of the boundary trace: vertices index x TailleMorceau to the next piece's first
// one, rebuilt only when that slice grows or the trace is replaced.
class MorceauTrace : public GeometrieRuban
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit MorceauTrace(QQuick3DObject* parent = nullptr);
    ~MorceauTrace() override;

    int index() const { return index_; }
    void setIndex(int index);
    Q_INVOKABLE void Actualiser();

signals:
    void indexChanged();

private:
    int index_ = -1;
    int longueur_ = -1;
    unsigned generation_ = ~0u;
    int rappel_ = 0;
};
