#pragma once
// The search page of the places form (worlds, cities or the shops of a city, with the
// filter, the description memo, the hide switch and the current-city command), the
// description viewer of worlds, cities and shops, and the current-city commands of the
// city tab. It is the form's own search page (Locais::IBuscaLocais).

#include "BuscaLocais.h"
#include "PaginasLocais.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TFrmLocais;
class TPaginaLeitura;

class TPaginaBusca : public QObject, public Locais::IBuscaLocais {
    Q_OBJECT
public:
    // Builds its controls into the form's search and page tabs and the city tab's
    // current-city layout.
    TPaginaBusca(TFrmLocais &form, Locais::TEstadoLocais &estado);

    void Localiza(Locais::TEstadoLocais &estado, const QString &tipo) override;
    void Html(Locais::TEstadoLocais &estado) override;

    void BtnLocClick();
    void GridLocCellClick(int linha, int coluna);
    void GridLocSelectCell(int linha);
    void BtnEscolherClick();
    void BtnFechaBuscaClick();
    void ChkVerComChange();
    void TComerciosTimer();
    void BtnWebClick();
    void BtnWebRetunClick();
    // The party's current city: the city tab's, or the one chosen in the city search.
    void BtnDefineCitClick();
    void BtnDefCitLocClick();
    // Reminds the master of the shops a town of the open city's size needs.
    void VerificaComercios();

    // The page last shown, as text, and the pictures it may show.
    BuscaLocais::TPagina UltimaPagina() const { return vUltima; }

    std::function<void(const QString &texto)> Alerta, OK, Erro;
    std::function<void(const QString &texto, const QString &tagString, int pergunta)> Pergunta;

    QLabel *LbLoc = nullptr, *LbEscolher = nullptr, *LbNmWeb = nullptr, *LbProibe = nullptr;
    QPushButton *BtnLoc = nullptr, *BtnEscolher = nullptr, *BtnWeb = nullptr, *BtnDefCitLoc = nullptr,
                *BtnDefineCit = nullptr;
    QPlainTextEdit *MemDesc = nullptr;
    QWidget *LayProibe = nullptr, *LayCitDef = nullptr;
    QCheckBox *ChkVerCom = nullptr;
    TPaginaLeitura *WBLocais = nullptr;

private:
    QString IdSelecionado() const;
    // "Abrir" or the page with no row picked: says what to pick.
    void AvisaSemEscolha();
    void DefineCidade(bool daBusca);
    void CarregaSemVender();
    BuscaLocais::TMundoPagina DadosMundo() const;
    BuscaLocais::TCidadePagina DadosCidade() const;
    BuscaLocais::TComercioPagina DadosComercio() const;

    TFrmLocais &vForm;
    Locais::TEstadoLocais &vEstado;
    BuscaLocais::TPagina vUltima;
};
