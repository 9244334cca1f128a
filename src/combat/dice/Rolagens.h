#pragma once
// The dice form's decisions, without widgets: the dice tile layout, the roll kinds of a
// category, the panels a kind shows, the attack title, the target rows and their marks,
// the automatic start and the closing hand-backs. The form in src/combat/ui applies them.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Rolagem {

// ---- Dice tiles ---------------------------------------------------------------------

// Tile size with n rows (1-4) in a dice area of largura x altura; 0 when it does not fit.
// The spells form's layout puts ten tiles on one row and four on the third.
int TamanhoComLinhas(int largura, int altura, int linhas, bool magias);
struct TTamanhoDados {
    int u = 0;
    int linhas = 1; // QtdLin: the fewest rows that reach the largest tile
};
TTamanhoDados TamanhoDados(int largura, int altura, bool magias);
// Tiles per row, in the order d100, d20, d12, d10, d8, d6, d4, d3, d2, d22.
QList<int> DadosPorLinha(int linhas, bool magias);
// Left edge of the k-th tile of a row (from 0).
int PosicaoDado(int k, int u);
// Width of the spacer that centres a row showing k tiles (0 with one row).
int Espacador(int largura, int k, int u, int linhas);

// ---- Roll kinds ---------------------------------------------------------------------

// What the kind lists are made of; the form gathers it from the sheet, the tracker and
// the neighbours.
struct TFontesTipos {
    QString orgPDJ;
    QString callingFormName;
    bool armasProprias = false;      // ChkArmas: a shape also lists its own weapons
    QString armaFornecida;           // NM_ARM of the supplied weapon record; "" for none
    QStringList ataquesFicha;        // names of the sheet's attack rows 1, 2, ...
    QStringList ataquesCriatura;     // the ally's or shape's attack array (empty names kept)
    bool rastreadorComCombatentes = false;
    QString armasRastreador;         // column 13 of the tracker's selected row ("AR0".."AR20" tags)
    std::function<QString(const QString &idItem)> nomeItem;
    bool similaresMagia = false;     // the character or creature has spell-like abilities
    QList<QPair<int, QString>> especiais; // special abilities of kind "A": list index and name
    QStringList pericias;            // skill names, already filtered and ordered
    QString nomeAcao;                // the actions form's action
    QString beneficios;              // vBENEFICIOS
    QString nomeMagia;               // the spells form's spell
};
QStringList TiposDaCategoria(int categoria, const TFontesTipos &f);
// The kind a list opens on when nothing asks for one. An attack is a weapon's unless the
// action that asked for it is a touch attack: the character's first weapon other than the
// unarmed strike, then any weapon, then the first kind.
QString TipoInicial(int categoria, const QStringList &tipos, const QString &nomeAcao = QString());
// A kind as the user reads it: the list's own order number ("002_") is not shown.
QString TextoTipo(const QString &tipo);

// The condition that lists the skills of the campaign's sources.
QString CondicaoPericias(const QString &fontes);

// Title of the category (category 0 through TituloAtaque).
QString TituloCategoria(int categoria);
QString RotuloTipo(int categoria);
// The attack title; limpaAtaqueEspecial tells that vATQ_AE is to be emptied.
struct TTituloAtaque {
    QString titulo;
    bool limpaAtaqueEspecial = false;
};
TTituloAtaque TituloAtaque(const QString &rAuto, const QString &ataqueEspecial, const QString &aguardando);

// The Ver arguments of a category: base, advantage, attack type, selectable, other
// options, secret, targets, dice.
struct TArgumentosVer {
    bool bz, vtg, tpAtq, sel, otr, sec, alv, dd;
};
TArgumentosVer ArgumentosCategoria(int categoria);

// Which panels show for a kind.
struct TContextoVer {
    int categoria = 0;
    int linhas = 1;
    QString tipo;           // the chosen kind; "" for none
    bool vantagem = false;  // Campanha().vVantagem
    bool mestre = false;
    QString aguardando;
    QString rAuto;
    bool repeteMagia = false;
    QString pdaPfe;         // Campanha().vPDA_PFE
    int pontosAcao = 0;
    int pontosFe = 0;
    bool talento504 = false;
};
struct TPaineis {
    bool linha2 = false, linha3 = false, linha4 = false;
    bool base = false, vantagem = false, tipoAtaque = false, outros = false, marcaNao = false;
    bool multiplos = false, secreto = false, blocos = false, sorteio = false, alvos = false;
    bool clima = false, dados = true, cdTeste = false, pontos = false;
};
TPaineis Ver(const TArgumentosVer &a, const TContextoVer &c);
// ChkPDA_PFE at show.
bool OferecePontos(const QString &pdaPfe, int pontosAcao, int pontosFe, bool talento504);

// The critical label for a rule; "" leaves it alone.
QString RotuloCritico(const QString &sucessoFalha, int categoria, bool naCategoria);

// ---- Targets ------------------------------------------------------------------------

struct TLinhaAlvo {
    QString marca; // "»" when chosen
    QString nome;
    QString tipo;
    QString idPer;
    QString idMon;
    QString tend;
    bool marcada() const { return !marca.isEmpty(); }
};
// A player character of the campaign (campanha.personagem ID, TP, NOME, OUTROS).
struct TPersonagemAlvo {
    QString id, tp, nome, outros;
};
inline const QString Marca = QStringLiteral("»");
// The grid rows for a filter ("Aliados", "Inimigos", "Todos") and category; `alvos` is
// the loaded target array (ColAlvo columns).
QList<TLinhaAlvo> LinhasAlvos(const QString &filtro, int categoria, const QList<TPersonagemAlvo> &personagens,
                              const QVector<QStringList> &alvos);
// Marks after a rebuild: the preselected names (whole items of the list), else UltimoAlvo.
void MarcaAlvos(QList<TLinhaAlvo> &linhas, const QString &preSelecionados, const QString &ultimoAlvo,
                bool bandoAtuante);
// A click on row `linha`: toggles it; in category 0 without Múltiplos it becomes the only
// mark and its name UltimoAlvo.
void CliqueAlvo(QList<TLinhaAlvo> &linhas, int linha, int categoria, bool multiplos, QString &ultimoAlvo);
// "5~Orcs" -> 5; 0 for a name without a count before "~".
int UnidadesDoBando(const QString &nome);
// The count button of question 241 for a warband name: "<GRP>5</GRP>".
QString BotaoGrupo(const QString &nome);
// The description of a creature from its name and IDENTIFICAR ("" when it only repeats the name).
QString DescricaoCriatura(const QString &monstro, const QString &identificar);
// A picture address that may reach the page: http or https with a host; "" otherwise.
QString EnderecoImagem(const QString &endereco);
// The page of a target's picture and description, built with Uteis::BuildPage.
QString PaginaAlvo(const QString &descricao, const QString &imagem);

// ---- Automatic start (TAuto) ----------------------------------------------------------

// What one tick of the automatic start does, the later request winning.
struct TPedidoAuto {
    enum Tipo { Nada, Categoria, Preparar, Rolar, Fechar };
    Tipo tipo = Nada;
    int categoria = -1;
    // The kind chosen after the fill: "" the first kind, else this exact kind.
    QString escolha;
    bool alvosDeNovo = false;     // the actions form's roll fills the targets again
    bool limpaIniPendente = false;
    bool expulsar = false;        // choose the turning-undead abilities
    QString proximo;              // rAuto for the next tick ("" none)
};
TPedidoAuto PedidoAuto(const QString &callingFormName, const QString &beneficios, const QString &aguardando,
                       const QString &rAuto);
// Attack type preset: 0 "Toque", 1 "Surpresa", 2 "Normal".
int TipoAtaqueAuto(const QString &orgPDJ, const QString &ativos, const QString &ativosAliado, bool surpresa);

// A tabletop event test: the kind, the category and the state it turns into.
struct TEventoMesa {
    bool valido = false;
    int categoria = 0;
    QString tipo;
    int novoEstado = 0;
    int campoCD = 0;        // 1 EdtCD01, 2 EdtCD02, 0 the save event
};
TEventoMesa EventoMesa(int estado);

// ---- Closing ------------------------------------------------------------------------

// The closing countdown never closes the form for the sheet or the tracker.
bool FechaSozinho(const QString &callingFormName);
struct TFechamento {
    QString callingFormName;     // after removing FrmAcoes and FrmMagias (and FrmVTT)
    bool continuaMesa = false;   // TFrmVTT.Armadilha(-2, -2)
    bool limpaAguardando = false; // vAguardando and vCallDano emptied
    bool testeResistido = false; // the resisted test form opens
    QString tituloTeste;
    QString memoTeste;
};
TFechamento Fechamento(const QString &callingFormName, const QString &aguardando, bool eventoMesa);

}
