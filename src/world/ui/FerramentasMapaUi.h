#pragma once
// The master's city tools on the world map: the edit bar (add a city where he presses,
// open the pressed city in the places form's editor, make it the party's current city,
// place the party's marker), dragging his own cities into place, the city card a press
// on a pin opens, and the card's current-city button. The map owns one; its pointer hooks
// reach it through the program's wiring (FerramentasMapaUi::Ligar).

#include "FerramentasMapa.h"

#include <QObject>
#include <QPointF>
#include <functional>

class QGraphicsItem;
class QPushButton;
class QToolButton;
class QWidget;
class TFrmMapa;

class TFerramentasMapa : public QObject {
    Q_OBJECT
public:
    explicit TFerramentasMapa(TFrmMapa *mapa);
    ~TFerramentasMapa() override;

    // The map's hooks; each answers true when it took the event.
    bool PinoPressionado(qint64 idCidade, const QString &dono);
    bool Pressiona(QPointF posicao);
    bool Move(QPointF posicao);
    bool Solta(QPointF posicao);
    // The settings button of a user who does not own the world.
    void ModoEdicao();

    void ChkEdicaoChange();
    void BtnInfEdtClick();
    void BtnAddClick();
    void BtnEdtClick();
    void BtnDefineClick();
    void BtnDefCitClick();
    void BtnGrupoClick();
    // The card of a city; an id that is not a whole number shows none.
    void HTML(const QString &idCidade);
    // Answers 56 ("Estrada") and 57 ("Barco") of question 55.
    void Viajando(bool barco);

    // What a press, a tool or a new card also clears (the routes add theirs).
    std::function<void()> AoLimpar;

    bool ModoAdicionar() const { return vAdicionar; }
    bool ModoGrupo() const { return vGrupo; }
    qint64 PinoSelecionado() const { return vIdPino; }
    bool ArrasteLiberado() const { return vArraste; }
    // The city shown on the card, 0 when none.
    qint64 CidadeDoCartao() const { return vIdCartao; }
    // The last picked position, as the places form receives it.
    QString LongitudeEscolhida() const { return vLongitude; }
    QString LatitudeEscolhida() const { return vLatitude; }

    QToolButton *BtnModo = nullptr, *BtnAdd = nullptr, *BtnEdt = nullptr, *BtnDefine = nullptr, *BtnGrupo = nullptr;
    QWidget *LayCitDef = nullptr;
    QPushButton *BtnDefCit = nullptr;

private:
    FerramentasMapa::TDireitos Direitos() const;
    void Recusa(const QString &texto);
    void Erro(const QString &texto);
    void OK(const QString &texto);
    // The tools' common start: the card out of view, the search list and settings hidden.
    void Limpa();
    // Add-city or group mode: the drag cursor and the map's tools hidden until the press.
    void Espera(bool espera);
    // The master document of this campaign, loaded when the store holds another.
    bool Mestre();
    // The city as the server lets this user read it for the open campaign.
    bool LeCidade(qint64 id, FerramentasMapa::TCidadeCartao &c, QString *mundo = nullptr) const;
    // The campaign row's ID_CIT (and ID_MUN), then the master document; false after telling why.
    bool GravaLugar(const QString &idMundo, const QString &idCidade, const CidadeAtual::TRegistroCidade *registro,
                    const QString &nome, bool posicao, const QString &longitude, const QString &latitude);
    QGraphicsItem *Pino() const;

    TFrmMapa *m;
    bool vAdicionar = false, vGrupo = false, vArraste = false, vPinoPressionado = false, vDesabilitado = false;
    qint64 vIdPino = 0;
    QString vDonoPino;
    int vIndicePino = -1;
    QPointF vInicio;      // the pin's position at the press
    QPointF vPressao;     // the map position of the press
    qint64 vIdCartao = 0;
    FerramentasMapa::TCidadeCartao vCartao;
    QString vLongitude, vLatitude;
};

namespace FerramentasMapaUi {
// Sets the map's hooks to the open map's tools.
void Ligar();
}
