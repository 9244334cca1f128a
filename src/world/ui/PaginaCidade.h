#pragma once
// The city editor of the places form: a city's name, type, population and wealth, place in
// its world, climate, economy and power, its races, temples, organisations and notable
// people, its texts and sharing; loaded, started anew, saved and deleted through the city
// document of src/world; its four lists (races and languages, temples, organisations,
// notable people) are edited here, and a whole new city may be drawn at once.

#include "DocumentoCidade.h"
#include "Guildas.h"
#include "PaginasLocais.h"

#include <QMap>
#include <QObject>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

class TPaginaCidade : public QObject, public Locais::IPaginaCidade, public Guildas::ICidadeOrgs {
    Q_OBJECT
public:
    // Builds the editor inside `editor`; `btnDel` is the page header's delete button and
    // `layDefine` the current-city command's layout, both the form's.
    TPaginaCidade(QWidget *editor, QPushButton *btnDel, QWidget *layDefine, Locais::TEstadoLocais &estado);
    ~TPaginaCidade() override;

    void LocCit(Locais::TEstadoLocais &estado) override;
    CidadeAtual::TRegistroCidade Clima() const override;
    void RegioesMundo(const QStringList &regioes) override { Regioes(regioes); }
    void AcrescentaTemplos(const QStringList &divindades) override;

    void BtnSalvaCitClick();
    void BtnCitAddClick();
    void EdtCitNmChange();
    void EdtCitNmExit();
    void BtnCitSrtNmClick();
    void BtnCitDelClick();
    // The delete question's "Sim": the city of that id goes with its places.
    void DeletaCidade(const QString &idCidade);
    void BtnCitLocClick();
    void BtnCitWebClick();
    void EdtCitMunChange();
    void CmbCitTpChange();
    void EdtCitPopChange();
    void CmbCitRacChange();
    void PercentualRacas();

    // The four lists.
    void BtnCitAddRacClick();
    void BtnCitDelRacClick();
    void GridRacasCellClick();
    void CmbTemploClick();
    void BtnInfDivClick();
    void BtnAddTemploClick();
    void BtnDelTemploClick();
    void GridTemploCellClick();
    void CmbOrgClick();
    void BtnInfOrgClick();
    void BtnAddOrgClick();
    void BtnDelOrgClick();
    void BtnOrgAddClick();
    void GridOrgCellClick();
    void CmbRacPDMChange();
    void BtnNmPDMClick();
    void BtnAddPDMClick();
    void BtnDelPDMClick();
    void GridPDMCellClick();
    // A whole new city drawn into the editor, not saved.
    void BtnCitSortClick();

    // The organisations editor adds to the city being edited.
    bool Contem(const QString &nome) const override;
    void Acrescenta(const QString &nome) override;
    void LimpaEscolhas() override;

    // The editor's values and setting them (the lists as their grids hold them).
    Cidade::TCidade Valores() const;
    void MostraValores(const Cidade::TCidade &c);
    // The region list of the world store, each "name, kind"; the city's choice kept.
    void Regioes(const QStringList &regioes);

    // What the form provides: the menu's label and view button, the world's name, the
    // world tab's reset after a deletion, the search and page commands, the messages.
    std::function<void(const QString &rotulo, bool carregado)> Rotulo;
    std::function<QString()> NomeMundo;
    std::function<void()> ReiniciaMundo;
    // The deities of the world's pantheon; empty when the world has none chosen.
    std::function<QStringList()> DivindadesDoMundo;
    // The world's plane and main deity as its tab shows them; "" when none is chosen.
    std::function<QString()> PlanoDoMundo, DivindadeDoMundo;
    std::function<void(const QString &tipo)> Localiza;
    std::function<void()> Pagina;
    std::function<void(const QString &texto)> Alerta, OK, Erro;
    std::function<void(const QString &texto, const QString &tagString)> Pergunta;
    // The reminder of the shops a town needs, after a city is loaded and after a save.
    std::function<void()> VerificaComercios;

    QWidget *Editor = nullptr;
    QLineEdit *EdtCitNm = nullptr, *EdtCitIMG = nullptr, *EdtCitLink = nullptr, *EdtCitTit = nullptr,
              *EdtCitMun = nullptr, *EdtCitRef = nullptr, *EdtAlt = nullptr, *EdtCitPop = nullptr,
              *EdtCitDin = nullptr, *EdtLog = nullptr, *EdtLat = nullptr, *EdtNmPDM = nullptr;
    QComboBox *CmbCitTp = nullptr, *CmbCitLoc = nullptr, *CmbZona = nullptr, *CmbHemis = nullptr, *CmbVeg = nullptr,
              *CmbAmb = nullptr, *CmbEco = nullptr, *CmbTpPdr = nullptr, *CmbOculto = nullptr, *CmbCitTEN = nullptr,
              *CmbCitComum = nullptr, *CmbCitRac = nullptr, *CmbCitPrc = nullptr, *CmbIdmFal = nullptr,
              *CmbIdmPlc = nullptr, *CmbTemplo = nullptr, *CmbOrg = nullptr, *CmbCargo = nullptr,
              *CmbRacPDM = nullptr, *CmbSex = nullptr;
    QTableWidget *GridRacas = nullptr, *GridTemplo = nullptr, *GridOrg = nullptr, *GridPDM = nullptr;
    QPlainTextEdit *MemCitHist = nullptr, *MemLegais = nullptr;
    QPushButton *BtnCitAdd = nullptr, *BtnCitSrtNm = nullptr, *BtnCitDel = nullptr, *BtnCitWeb = nullptr,
                *BtnCitLoc = nullptr, *BtnCitSort = nullptr, *BtnSalvaCit = nullptr;
    QPushButton *BtnCitAddRac = nullptr, *BtnCitDelRac = nullptr, *BtnInfDiv = nullptr, *BtnAddTemplo = nullptr,
                *BtnDelTemplo = nullptr, *BtnInfOrg = nullptr, *BtnAddOrg = nullptr, *BtnDelOrg = nullptr,
                *BtnOrgAdd = nullptr, *BtnNmPDM = nullptr, *BtnAddPDM = nullptr, *BtnDelPDM = nullptr;
    QWidget *LayCIT = nullptr, *LayCitSalv = nullptr, *LayCitTTP = nullptr, *LayCitGer = nullptr,
            *LayDefine = nullptr;
    // The [Geral] controls by key.
    QMap<QString, QWidget *> Controles;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    bool Ocupado() const;
    void Idiomas();
    void Informacao(QComboBox *combo, const QString &tabela, int tipo);
    void EscolheCargo(const QString &cargo);
    void Direitos(const QString &dono, int comum);
    void EscolheIdioma(QComboBox *c, const QString &idioma);
    bool NomeUsado(const QString &nome) const;

    Locais::TEstadoLocais &vEstado;
    int vComum = 3;
    QString vMundoDaCidade;  // the loaded city's own world (ID_MUN)
    bool vCarregando = false;
    // A notable person's row being shown: no name is drawn meanwhile.
    bool vPessoa = false;
};
