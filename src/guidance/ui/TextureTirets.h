#pragma once
#include <QQuick3DTextureData>
#include <QtQml/qqmlregistration.h>

// A one-dash texture, opaque on its first half and clear on the second, repeated along the
// temporary line.
class TextureTirets : public QQuick3DTextureData
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TextureTirets(QQuick3DObject* parent = nullptr);
};
