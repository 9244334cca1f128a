#pragma once
// The world map: one world's picture in the band its zoom needs (downloaded once through
// the program's picture loader, then read from the cache folder), the world's cities as
// pins from 100 %, the party's marker, zoom by list, wheel or pinch, panning by drag, the
// position under the pointer, a search of cities and regions that centres and blinks, and
// the owner's settings panel with its previews. It opens in stages behind a wait panel.

#include "MapaMundo.h"

#include <QImage>
#include <QUrl>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGraphicsEllipseItem;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;
class TPaginaLeitura;
class TFundoMapa;
class TRotaMapa;
class TFerramentasMapa;

// What later tools of the map (the master's city tools, the routes) plug into its
// pointer handlers and its settings button. Each answers true when it took the event.
struct TGanchosMapa {
    // A press on a city's pin: the city id and its creator.
    std::function<bool(qint64 idCidade, const QString &dono)> PinoPressionado;
    // A press, move or release on the picture, at a position (longitude, latitude).
    std::function<bool(QPointF posicao)> Pressiona;
    std::function<bool(QPointF posicao)> Move;
    std::function<bool(QPointF posicao)> Solta;
    // The settings button of a user who does not own the world: the edit-mode switch.
    std::function<void()> ModoEdicao;
};

class TFrmMapa : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMapa(qint64 idMundo, QWidget *parent = nullptr);
    ~TFrmMapa() override;

    static TGanchosMapa &Ganchos();
    // The stages' timer interval (250 ms; tests make it shorter).
    static int &Intervalo();
    // The question of the reload button.
    static constexpr int kPerguntaRecarregar = 65;

    void FormShow();
    void TmontaTimer();
    void TZoomTimer();
    void TDestacaTimer();
    void CmbZoomChange();
    void BtnLocClick();
    void GridBuscaCellClick(int linha);
    void Local(const QString &longitude, const QString &latitude, bool destaca);
    void BtnCloseClick();
    void BtnReloadClick();
    // Answer 66: the cached pictures go and the opening starts again.
    void Recarregar();

    // Pointer handlers; positions are in the window.
    void ImgFundoMouseDown(QPoint janela, Qt::MouseButton botao);
    void ImgFundoMouseMove(QPoint janela);
    void ImgFundoMouseWheel(int passo);
    void FormGesture(double distancia);
    void FormMouseMove(QPoint janela, Qt::MouseButtons botoes);
    void FormMouseUp();
    void pBarraTMouseEnter();
    // `janela`: where the pin was pressed, in the window.
    void PinoMouseDown(int indice, QPoint janela = QPoint());

    // The settings panel.
    void BtnConfigClick();
    void BtnFechaClick();
    void BtnSalvarClick();
    void BtnTutoriaClick();
    void EdtLink01Change();
    void EdtLink02Change();
    void EdtLink03Change();
    void EdtHeigthChange();
    void EdtWidthChange();

    // Route measuring: the ruler button, and the travel page for a distance in kilometres.
    void BtnDistClick();
    void HtmlMov(float distancia);
    TRotaMapa *RotaMapa = nullptr;

    // The cache of a band: true when the file was there, made from the band's address as
    // the world has it now, and was read. A file of another address is deleted.
    bool LerImagem(int faixa);
    // Writes the band's picture with the address it came from.
    bool GravaImagem(int faixa);

    // What the map shows, for tests and the tools that build on it.
    qint64 IdMundo() const { return vIdMundo; }
    int Zoom() const { return vZoom; }
    Mapa::TGeometria Geometria() const;
    const QList<Mapa::TLugar> &Cidades() const { return vCidades; }
    // The cities as the opening reads them (the benchmark fills them from memory).
    void DefineCidades(const QList<Mapa::TLugar> &cidades) { vCidades = cidades; }
    const QList<Mapa::TLugar> &Regioes() const { return vRegioes; }
    Mapa::TGrupo Grupo() const { return vGrupo; }
    const QImage &Faixa(int faixa) const { return vFaixas[qBound(1, faixa, 3) - 1]; }
    int FaixaExibida() const { return vFaixaExibida; }
    bool Aberto() const { return vAbertura.Terminou() && !vAguardando; }
    bool Panning() const { return vPanning; }
    QPoint PosicaoImagem() const;
    QSize TamanhoImagem() const;
    QString DonoMundo() const { return vDono; }
    int ComumMundo() const { return vComum; }
    // The master's city tools this map owns.
    TFerramentasMapa *Ferramentas() const { return vFerramentas; }
    // A city's pin (null past the pins made), the window point of the last pin press, a
    // window point as a map position, and the party's marker moved to a position.
    QGraphicsItem *ItemPino(int indice) const;
    QPoint PressaoPino() const { return vPressaoPino; }
    QPointF PosicaoJanela(QPoint janela) const { return PosicaoNaJanela(janela); }
    void PosicionaGrupo(const Mapa::TGrupo &grupo);
    // Pins made so far (made once, then moved or hidden) and those shown.
    int PinosFeitos() const;
    int PinosVisiveis() const;
    bool GrupoVisivel() const;
    QPointF PontoGrupo() const;
    QPointF PontoPino(int indice) const;
    bool DestaqueVisivel() const;
    int TiquesDestaque() const { return vTiquesDestaque; }
    // The desktop's URL opener (tests replace it).
    std::function<void(const QUrl &)> AbreUrl;
    // The tutorial's address: an https [Mapa] Tutorial of Config.ini, else none.
    static QUrl EnderecoTutorial();

    QGraphicsView *Vista = nullptr;
    QToolButton *BtnClose = nullptr, *BtnReload = nullptr, *BtnConfig = nullptr, *BtnLoc = nullptr,
                *BtnDist = nullptr;
    QFrame *RndPesquisa = nullptr, *RndZoom = nullptr, *RndEdt = nullptr;
    QLineEdit *EdtLoc = nullptr;
    QComboBox *CmbZoom = nullptr;
    QTableWidget *GridBusca = nullptr;
    QLabel *LbLogLat = nullptr;
    QFrame *PAguarde = nullptr;
    QLabel *ImgAgrd = nullptr, *lblStatus = nullptr;
    QFrame *pBarraT = nullptr, *pBarraB = nullptr, *pBarraL = nullptr, *pBarraR = nullptr;
    QFrame *pWeb = nullptr;
    TPaginaLeitura *WBLocais = nullptr;
    // Settings.
    QFrame *pConfig = nullptr;
    QLineEdit *EdtLink01 = nullptr, *EdtLink02 = nullptr, *EdtLink03 = nullptr, *EdtHeigth = nullptr,
              *EdtWidth = nullptr, *EdtLong = nullptr, *EdtLat = nullptr, *EdtPara = nullptr;
    QCheckBox *ChkEdicao = nullptr;
    QPushButton *BtnSalvar = nullptr, *BtnFecha = nullptr;
    QToolButton *BtnTutoria = nullptr, *BtnInfEdt = nullptr;
    QLabel *Tutorial = nullptr, *LbSalvo = nullptr;
    QTimer *Tmonta = nullptr, *TZoom = nullptr, *TDestaca = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    bool event(QEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    friend class TFundoMapa;
    void Ler();
    bool BaixaFaixa(int faixa, std::function<void()> pronta);
    void Exibe(int faixa);
    void LeCidades();
    void LeRegioes();
    void Dispoe();
    void MostraFerramentas(bool mostra);
    void FimPanning(bool mostraFerramentas);
    bool MestreComFerramentas() const;
    QPointF PosicaoNaJanela(QPoint janela) const;
    void Previa(int faixa, const QString &endereco, std::function<void(const QImage &)> pronta);
    void Previa30();
    void FimPrevia();
    QString Endereco(int faixa) const;
    QString OrigemCache(int faixa) const;
    void AtualizaCache();

    qint64 vIdMundo = 0;
    QString vDono, vNome;
    int vComum = 0;
    int vZoom = 50, vZoomAnterior = 0, vEtapaZoom = 0;
    QImage vFaixas[3];
    // The address each band's picture came from (a download, its file or a preview).
    QString vOrigens[3];
    int vFaixaExibida = 0;
    QList<Mapa::TLugar> vCidades, vRegioes;
    Mapa::TGrupo vGrupo;
    QPointF vCentro;
    Mapa::TPinca vPinca;
    bool vPanning = false, vFerramentasOcultas = false, vAguardando = false;
    // This map set the program-wide assembling flag and has not cleared it yet.
    bool vMontandoProprio = false;
    void LiberaMontando();
    QPoint vPressao;
    QPoint vPressaoPino;
    TFerramentasMapa *vFerramentas = nullptr;
    int vTiquesDestaque = 0;
    Mapa::TAbertura vAbertura;
    QGraphicsScene *vCena = nullptr;
    TFundoMapa *ImgFundo = nullptr;
    QGraphicsPixmapItem *vGrupoItem = nullptr;
    QGraphicsEllipseItem *Destaca = nullptr;
    QList<QGraphicsItem *> vPinos;
};

extern TFrmMapa *FrmMapa;

namespace MapaUi {
// Opens the map of a world without blocking; a map already open goes.
TFrmMapa *Abrir(qint64 idMundo);
// The world-id opener of the campaign's neighbours and of the places form's map buttons.
void LigarAbridores();
void Destruir();
}
