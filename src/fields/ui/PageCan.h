#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The CAN page as the screen sees it: the baud-rate lists, the last CAN text, the status label and
// the connect/disconnect button over the terminal's CAN manager. The manager keeps working
// whether the page is shown or not.
class PageCan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList optionsSerie READ optionsSerie NOTIFY etatChanged)
    Q_PROPERTY(QStringList optionsCanbus READ optionsCanbus NOTIFY etatChanged)
    Q_PROPERTY(int choixSerie READ choixSerie NOTIFY etatChanged)
    Q_PROPERTY(int choixCanbus READ choixCanbus NOTIFY etatChanged)
    Q_PROPERTY(QString textInfoCan READ textInfoCan NOTIFY etatChanged)
    Q_PROPERTY(QString textPortCan READ textPortCan NOTIFY etatChanged)
    Q_PROPERTY(QString texteBouton READ texteBouton NOTIFY etatChanged)
    Q_PROPERTY(bool connecte READ connecte NOTIFY etatChanged)

public:
    explicit PageCan(QObject* parent = nullptr);
    ~PageCan() override;

    QStringList optionsSerie() const { return optionsSerie_; }
    QStringList optionsCanbus() const { return optionsCanbus_; }
    int choixSerie() const { return choixSerie_; }
    int choixCanbus() const { return choixCanbus_; }
    QString textInfoCan() const { return textInfoCan_; }
    QString textPortCan() const { return textPortCan_; }
    QString texteBouton() const { return texteBouton_; }
    bool connecte() const { return connecte_; }

    Q_INVOKABLE void clicBouton();
    Q_INVOKABLE void choisirSerie(int index);
    Q_INVOKABLE void choisirCanbus(int index);
    Q_INVOKABLE void Actualiser();

signals:
    void etatChanged();

private:
    QStringList optionsSerie_, optionsCanbus_;
    int choixSerie_ = 0, choixCanbus_ = 0;
    QString textInfoCan_, textPortCan_, texteBouton_;
    bool connecte_ = false;
    int rappel_ = 0;
};
