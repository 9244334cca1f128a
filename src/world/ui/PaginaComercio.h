#pragma once
// The shops tab of the places form: a shop's type, name, keepers, stock with its quality,
// curses and price level, history and picture; loaded, started anew from a type, saved and
// deleted through the shop of src/world. It fills the tab's frame the form built, takes the
// rules browser's marked items into the stock, and is the form's own shops page.

#include "AberturaDescricao.h"
#include "Comercio.h"
#include "PaginasLocais.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;
class TFrmLocais;

class TPaginaComercio : public QObject, public Locais::IPaginaComercios, public Descricoes::IReceptorLocais {
    Q_OBJECT
public:
    static constexpr int kPerguntaCriar = 185;   // "Sim": a new shop of the type the question carries
    static constexpr int kPerguntaExcluir = 188; // "Sim": the shop of the id the question carries goes

    // Builds the tab's controls into the frame of `form`'s shops tab.
    TPaginaComercio(TFrmLocais &form, Locais::TEstadoLocais &estado);

    // The form's shops page: the place of the state's open place id into the tab.
    void Mostra(Locais::TEstadoLocais &) override { LocLocs(); }
    // The rules browser's picks.
    QString TipoLoja() const override;
    void AdicionarEstoque(const QString &nome, int quantidade) override;
    void Organiza() override { Organiza(0); }

    // The answers of questions 185 and 188, on whichever places form is open.
    static void RegistraRespostas();

    void LocLocs();
    void BtnLocSalvarClick();
    void CriarLocal01(const QString &tipo);
    // A new, unsaved shop of that type on the tab.
    void Novo(const QString &tipo);
    void BtnLocDelClick();
    void DeletarLocal(const QString &id);
    void EdtLocNmChange();
    void BtnHistLocClick();
    void BtnLocWebClick();
    void BtnLocLocClick();
    void CmbLocTPChange();
    void CmbPctChange();
    void BtnAddITMClick();
    // A random stock of the type, range, limit and quality in place of the grid's rows.
    void BtnSorITMClick();
    void Organiza(int coluna);
    void GridItensCellClick(int linha, int coluna);
    void BtnInfITMClick();
    void BtnDelITMClick();
    void BtnIRITMClick();
    void EdtLocITMKeyDown();
    void BtnLocITMClick();
    void BtnAddPDMClick();
    void BtnDelPDMClick();
    void GridLocPDMCellClick(int linha);
    // The random shop: keepers, name and stock.
    void BtnLocSortClick();
    // A place name of the type's class, or made from the owner's first name or the city's.
    void BtnLocSrtNmClick();
    // A keeper's name by his race and sex.
    void BtnLocNmRefClick();
    void CmbLocRacChange();
    // Edit mode for the master's openers; the player's see the tab read-only.
    void Modo(bool edicao);

    // The tab's shop, and showing one.
    Comercio::TLoja Valores() const;
    void MostraValores(const Comercio::TLoja &l);
    QList<QStringList> Itens() const;
    void MostraItens(const QList<QStringList> &itens);
    Comercio::TQualidade Qualidade() const;

    // What the form and the parts still to come provide. Unset: a button says it is not
    // available yet; the shops check after a save and the sale's continuation do nothing.
    std::function<int()> IndiceCidade;
    std::function<QString()> TipoCidade, NomeCidade;
    std::function<QStringList()> RacasCidade;  // the city's races, largest share first
    std::function<void()> Gerador;           // the random shop generator
    std::function<void()> Sorteio;           // the stock draw
    std::function<void()> ContinuaVenda;     // a load in sale mode goes on here
    std::function<void()> VerificaComercios; // the city's shops check, after each save
    std::function<void()> BuscaComercios;    // the search page with the city's shops
    std::function<void()> Pagina;            // the place's description page
    std::function<void()> Ofertas;           // the potions, scrolls and spellcasting offers
    std::function<void(const QString &texto)> Alerta, OK, Erro;
    std::function<void(const QString &texto, const QString &tagString, int pergunta)> Pergunta;

    QWidget *LayLocCfg = nullptr, *LayQuality = nullptr;
    QLineEdit *EdtDiv1 = nullptr, *EdtDiv2 = nullptr, *EdtLimite = nullptr, *EdtITM = nullptr, *EdtITMQDT = nullptr,
              *EdtLocITM = nullptr, *EdtLocLink = nullptr, *EdtLocNmPDM = nullptr;
    QRadioButton *RbRuim = nullptr, *RbNormal = nullptr, *RbBom = nullptr;
    QCheckBox *ChkAmaldicoados = nullptr;
    QComboBox *CmbPct = nullptr, *CmbLocComum = nullptr, *CmbLocCrg = nullptr, *CmbLocRac = nullptr,
              *CmbLocSex = nullptr;
    QPushButton *BtnLocSalvar = nullptr, *BtnHistLoc = nullptr, *BtnLocLoc = nullptr, *BtnLocSort = nullptr,
                *BtnAddITM = nullptr, *BtnDelITM = nullptr, *BtnLocITM = nullptr, *BtnSorITM = nullptr, *BtnPots = nullptr,
                *BtnIRITM = nullptr, *BtnAddPDM = nullptr, *BtnDelPDM = nullptr, *BtnLocNmRef = nullptr;
    QLabel *LbHistLoc = nullptr;

private:
    bool Ocupado() const;
    bool SemTipo();
    void Direitos();
    void Opcoes(const Comercio::TAjusteTipo &a);
    void TituloItens();
    double FatorPreco() const;

    TFrmLocais &vForm;
    Locais::TEstadoLocais &vEstado;
    bool vCarregando = false;
    bool vPreenchendoPDM = false;  // the keeper fields take a row: no name is drawn
};
