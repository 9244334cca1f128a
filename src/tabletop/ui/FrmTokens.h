#pragma once
// The online token picker: the picture library browsed by creature type and subtype (or
// object kind), a gallery of thumbnails, a full-size preview and "Escolher", which hands
// the address to whoever opened it. The rules are in BuscaTokens.h.
//
//   Sessao().CallingFormName = QStringLiteral("FrmMonstros");
//   BuscaTokensUi::Abrir(BuscaTokens::kToken, QStringLiteral("Busca de Tokens on-Line"));

#include "BuscaTokens.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class TPaginaLeitura;

// What the picker reads of its openers and where their fields are written. Set in the
// program's start-up; tests put fakes here.
struct TVizinhosBusca {
    // The creature type of the character on the identity form and of the bestiary's creature.
    std::function<QString()> TipoPersona;
    std::function<QString()> TipoMonstros;
    // The token address fields of the identity form and of the bestiary.
    std::function<void(const QString &url)> Persona;
    std::function<void(const QString &url)> Monstros;
    // The board's group panel: the keys of the rows marked "»".
    std::function<QStringList()> GrupoMarcados;
    // The board's new-token link field (EdtImgTk) and the scene images editor's (EdtImgUrl).
    std::function<void(const QString &url)> NovoToken;
    std::function<void(const QString &url)> ImagemCena;
};

class TFrmTokens : public QWidget {
    Q_OBJECT
public:
    explicit TFrmTokens(const QString &modo, QWidget *parent = nullptr);
    ~TFrmTokens() override;

    const QString &Modo() const { return m_modo; }
    // The store's base address ([Loja] Endereco of Config.ini, else the server's folder).
    static QString Loja();

    void FormShow();
    void CmbTipoChange();
    void CmbSubChange();
    void Listar();
    void TMostraTimer();
    void Mostrar();
    // A "lnk:" link of the gallery: the row's URL previewed full size.
    void Previa(const QString &url);
    void BtnVoltaClick();
    void BtnEscolherClick();
    void BtnCloseClick();

    // The rows of the last listing, the address on preview ("" before any) and whether
    // it has arrived.
    const QVector<BuscaTokens::TLinha> &Lista() const { return m_lista; }
    const QString &Escolhido() const { return m_escolhido; }
    bool PreviaCarregada() const { return m_carregada; }

    QLabel *LbBusca = nullptr, *LbErro = nullptr;
    QPushButton *BtnClose = nullptr;
    QWidget *LayTokens = nullptr, *LayAssets = nullptr;
    QComboBox *CmbTipo = nullptr, *CmbSub = nullptr, *CmbTpAssets = nullptr;
    TPaginaLeitura *WBView = nullptr;
    QFrame *PEscolhe = nullptr;
    QLabel *ImgTok = nullptr;
    QPushButton *BtnVolta = nullptr, *BtnEscolher = nullptr;
    QTimer *TMostra = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QString TipoCriatura() const;
    void Erro(const QString &texto);
    void AjustaPrevia();

    QString m_modo;
    QVector<BuscaTokens::TLinha> m_lista;
    QString m_escolhido;
    bool m_carregada = false;
    bool m_mostrado = false;
};

// The picker of the last opening (null before any and once destroyed).
extern TFrmTokens *FrmTokens;

namespace BuscaTokensUi {

TVizinhosBusca &Vizinhos();
// A new picker in that mode with that title, shown without blocking; the opener has set
// CallingFormName. The one before it is dropped.
TFrmTokens *Abrir(const QString &modo, const QString &titulo);
// The board's openers: "FrmVTT" joins CallingFormName, the title follows the mode.
TFrmTokens *AbrirDoQuadro(const QString &modo);
void Destruir();

}
