#pragma once
#include <QImage>
#include <QString>

class VueDessus;

// The cut-off's top view as a picture, the vehicle's heading up and its right to the right
// (the picture's rows go downwards, the view's rows forwards).
class ImageVueDessus
{
public:
    static QImage VersImage(const VueDessus& vue);
    // PNG file; false when it cannot be written.
    static bool Enregistrer(const VueDessus& vue, const QString& chemin);
};
