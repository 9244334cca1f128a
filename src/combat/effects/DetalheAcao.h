#pragma once
// The detail of a picked entry of the action list, as plain data: what the action panel
// shows (name with the uses left today, time, automation note, the rules or spell text
// scaled to the caster level, the value list, targets, speech box, dice button, "Ativar"
// or "Desativar"), the selected action it fills, the stance or manoeuvre choice, and the
// action's dice. The panel widget only applies what these answer.
//
//   Detalhe::TEstado e = ...;                       // owner, selection, benefit text
//   Detalhe::TPainel p = Detalhe::Prepara(item, e, fontes);
//   if (p.pergunta) ... ask question 15 ...

#include "ListaAcoes.h"
#include "RepositorioAtivos.h"
#include "ServicoAcoes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace Detalhe {

// One class of the character's class list, in list order.
struct TClasse {
    qint64 id = 0;
    QString nome;
    bool marcial = false;
    int nivel = 0;
};

// What the detail reads besides the selection: the rules database, the server, the
// character and the spells form. TFontesPrograma reads the program's own.
class IFontesDetalhe {
public:
    virtual ~IFontesDetalhe() = default;
    // A statement on the rules database, every outside value bound; record text.
    virtual QString Local(const Acoes::TConsultaLista &consulta) = 0;
    // A trait or flaw of comum.caracteristicas (ID_FON, PAGINA, DESCRICAO) as record text.
    virtual QString Caracteristica(qint64 id) = 0;
    // The owner's active row of one action in one campaign.
    virtual std::optional<TLinhaAtivo> Ativo(const QString &dono, int idAcao, qint64 idCampanha) = 0;
    // Uteis::ValorVariavel(formula, modo, classe, 0).
    virtual QString Valor(const QString &formula, int modo, int classe) = 0;
    virtual QString MudaTag(const QString &texto) = 0;
    virtual QString ExpandeTempo(const QString &texto) = 0;
    virtual QString Escola(const QString &id) = 0;
    virtual QString NomeClasse(const QString &id) = 0;
    virtual QString Livro(const QString &id) = 0;
    virtual QString Talento(const QString &id, const QString &coluna) = 0;
    virtual QString Item(const QString &id, const QString &coluna) = 0;
    // The sheet's [Dia] "TAL_" + id: the feat's uses left today ("" when none is stored).
    virtual QString UsosHoje(const QString &idTalento) = 0;
    // What the spells form set last.
    virtual int NivelConjurador() = 0;
    virtual int CDMagia() = 0;
    // The character engine's lists.
    virtual QList<TClasse> Classes() = 0;
    virtual QList<qint64> ClassesMarciais() = 0;
    virtual QList<qint64> Disciplinas() = 0;
    virtual const QVector<QStringList> &Beneficios() = 0;
};

// The caster level and save difficulty the spells form set last (program-wide).
struct TMagiaAtual {
    int nivelConjurador = 0;
    int cd = 0;
};
TMagiaAtual &MagiaAtual();

class TFontesPrograma : public IFontesDetalhe {
public:
    explicit TFontesPrograma(IRepositorioAtivos &repositorio) : m_repo(repositorio) {}
    QString Local(const Acoes::TConsultaLista &consulta) override;
    QString Caracteristica(qint64 id) override;
    std::optional<TLinhaAtivo> Ativo(const QString &dono, int idAcao, qint64 idCampanha) override;
    QString Valor(const QString &formula, int modo, int classe) override;
    QString MudaTag(const QString &texto) override;
    QString ExpandeTempo(const QString &texto) override;
    QString Escola(const QString &id) override;
    QString NomeClasse(const QString &id) override;
    QString Livro(const QString &id) override;
    QString Talento(const QString &id, const QString &coluna) override;
    QString Item(const QString &id, const QString &coluna) override;
    QString UsosHoje(const QString &idTalento) override;
    int NivelConjurador() override;
    int CDMagia() override;
    QList<TClasse> Classes() override;
    QList<qint64> ClassesMarciais() override;
    QList<qint64> Disciplinas() override;
    const QVector<QStringList> &Beneficios() override;

private:
    IRepositorioAtivos &m_repo;
};

// The parts the detail reads of a spell row, by the row's own column names.
struct TGrupo {
    QString fixo, num, niv, texto, cap;
};
// The formula of a scaled group ("" without one). Damage fields qualify when not blank,
// area and duration fields when they hold a digit.
QString FormulaGrupo(const TGrupo &g, int nivelConjurador, bool dano);
// The group's text with its value: in place of the first "$", else after a blank.
QString TextoGrupo(const TGrupo &g, int nivelConjurador, bool dano, const std::function<QString(const QString &)> &valor);

// The spell detail text, lines joined by "\r". `registro` is the spell row as record text.
struct TContextoMagia {
    int modo = 2;   // ValorVariavel mode: 1 for a player character, else 2
    int classe = 0; // the formula class
    QString id;     // the entry's id ("6666" gets the texts appended)
    QString fracasso, beneficios;
};
QString TextoMagia(const QString &registro, const TContextoMagia &c, IFontesDetalhe &f);

// "\r" + "Fonte: " + book + " Pag: " + page when the source field holds a digit.
QString LinhaFonte(const QString &idFonte, const QString &pagina, IFontesDetalhe &f);

// The automation note by AUTOMACAO: text and image; nothing for values outside 0..3.
struct TAutomacao {
    QString texto;
    int imagem = 0;
};
std::optional<TAutomacao> Automacao(const QString &automacao);
QString LinhaTempo(const QString &tempo, const QString &oportunidade);

// The value list from MAX: the processed MAX (comma list, "" when MAX was empty).
// classeP is the first class of the list (player character), classe the formula class.
QString ListaValores(const QString &max, bool personagem, int classeP, int classe, IFontesDetalhe &f);
// The items a comma list gives the value combo (blank items dropped).
QStringList ItensValores(const QString &lista);

// " n de m/Dia" and the like; "" when the benefit text has no "<DIA>".
QString SufixoDia(const QString &beneficios, const QString &org, const QString &idFonte, bool daFicha,
                  bool personagem, int classe, IFontesDetalhe &f);

// The feat's description reduced to the block of the character's class ("----Name----"
// markers). The first class of the list whose marker occurs wins and becomes the formula
// class (classe unchanged when none).
QString TextoClasse(const QString &descricao, const QList<TClasse> &classes, int &classe);

// Without the blocks from "{<" to the next "}"; a "{<" with no "}" after it loses only itself.
QString SemBlocos(const QString &texto);

// Target area and dice button.
int CodigoAlvo(const QString &beneficios);
bool MostraAlvos(const QString &beneficios, const QString &org, qint64 idCampanha);
bool MostraDados(const QString &rotuloCondicao, const QString &beneficios);

// Stances and manoeuvres.
struct TListaMTT {
    QStringList itens;
    int tag = -1;      // 1 stances, 2 manoeuvres, -1 unchanged
    QString tagString; // 2: the description the names came from; 1: empty
    QString resultado; // what the description becomes: "" when something was listed
};
TListaMTT ListaMTT(const QString &descricao, const QString &beneficios, IFontesDetalhe &f);
struct TVariante {
    QString memo;
    QString beneficios;
    bool muda = false; // false: nothing happens (unknown kind)
};
TVariante Variante(int tag, const QString &tagString, const QString &nome, IFontesDetalhe &f);

// The action's dice.
struct TDado {
    int faces = 0;
    int quantidade = 0;
    int posicao = -1;
};
// The first die of "d20", "d12", ... "d2" the text holds, with its count (the digits of
// the four characters in front of it, 1 without any).
std::optional<TDado> PrimeiroDado(const QString &texto);
struct TRolagem {
    bool doRotulo = false; // the label held the die: select `total` in the value list
    int total = 0;
    QString beneficios;    // the benefit text afterwards
    bool rolou = false;
};
TRolagem RolaDados(const QString &rotuloCondicao, const QString &beneficios, const std::function<int(int faces)> &rola);

// What the detail works on: the session's and the effects service's values, copied in
// and written back by the panel.
struct TEstado {
    QString chamador;     // CallingFormName
    QString idPersonagem; // vID_PER
    QString idCampanha;   // vID_CMP
    TAcaoSelecionada selecionada;
    int classeFormula = 0;
    qint64 idDono = 0;
    QString beneficios;   // vBENEFICIOS
    QString fracasso;     // vFRACASSO
    QString registroMagia; // the last spell row picked
    QString rotuloCondicao; // LbCond as it stands
    // The master's grant picked (id 50): its row and name, for switching it off.
    qint64 idLinha = 0;
    QString nomeLinha;
};

struct TPainel {
    bool pergunta = false;   // the favourites item: ask question 15, nothing else
    bool parcial = false;    // a list position beyond the list: only the reset applies
    bool ativo = false;
    QString lbAcao, lbAtivar, lbInf2;
    int imgAtiva = 2;
    std::optional<TAutomacao> automacao;
    std::optional<QString> memo;   // unchanged when absent
    bool layCond = true, layAlvos = true, layFala = false, layFich = true, btnSort = true;
    std::optional<QStringList> valores; // the value combo refilled
    QString valorPadrao;                // selected when among the values
    std::optional<TListaMTT> mtt;       // the stance or manoeuvre choice, shown
};

// ListBoxClick's decisions for one picked item. Reads through `f`, changes `e`.
TPainel Prepara(const Acoes::TItemLista &item, TEstado &e, IFontesDetalhe &f);

// The favourites question and what its "Sim" erases.
inline const QString PerguntaFavoritos = QStringLiteral("Confirma limpar Toda a Lista de Ações Favoritos deste Aparelho? ");
inline constexpr int NumeroPergunta = 15;
void LimpaFavoritos(IniStore &store);

}
