#pragma once
// Feats per level without widgets: what a feat slot offers in the rules browser, the
// parameter a feat is taken for (the "<LST>"/"<MTT>" choice list of its benefit text and
// the lists its keywords name), the "+1 Nv." caster-level choices and the row a choice
// writes. Ids reach SQL only as whole numbers; names and keys are bound.
//
//   const TOferta o = TalentosNivel::Oferta(linha, fontes, banidos, elegiveis);
//   pedido.LevelFeatFilter = o.ids;
//   const TEspecificacao e = TalentosNivel::Especificacao("<MTT>ELEMENTOS|");
//   const TEscolhas c = TalentosNivel::Escolhas(e, entrada); // the sixteen elements

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

using Tabela = QVector<QStringList>;

namespace TalentosNivel {

// Bonus-feat slot kinds (ids of dados.talento rows).
inline constexpr qint64 SlotGuerreiro = 2277;
inline constexpr qint64 SlotMago = 2432;
inline constexpr qint64 SlotDuplo = 800;
inline constexpr qint64 SlotNivelClasse = 2435;
inline constexpr qint64 SlotOpcoes = 1664;

inline constexpr const char *AtributoNivel = "+1 Ponto no Atributo";
inline constexpr const char *Ambas = "Ambas";
inline constexpr const char *SemMagias = "Não há magias separadas entre Conhecidas, Preparadas ou Favoritas";
inline constexpr const char *DefinaDominio = "Defina o Domínio na Guia Personagem em Divindade Patrona/Domínio";
inline constexpr const char *ForcadoNota = " escolhido sem Atender os Requisitos";

// The feat-table row of the ability increase a character level grants (every 4th level),
// or -1 when the level grants none.
int LinhaAumento(const Tabela &talentos, int nivel);
// The item of the ability list ("Força" ...) a stored increase names, whatever its accents
// or case ("FORCA" -> "Força"); empty when it names none.
QString AtributoDoAumento(const QString &tipo);

// --- Slots.

// The class of an origin ("Guerreiro_6" -> "Guerreiro") and its class level (the digits
// after the name; 1 when there are none).
QString ClasseDaOrigem(const QString &origem);
int NivelDaOrigem(const QString &origem);
// The whole numbers of a comma list, in order ("3, x,7" -> 3, 7).
QList<qint64> Ids(const QString &lista);

// Kind 2435 at a class level.
QList<qint64> OfertaNivelClasse(int nivelClasse);
// Kinds 2277 (ADD_GUER) and 2432 (ADD_MAGO): feats above 0 there, of the allowed books
// and not banned; both lists are kept to their whole numbers.
QList<qint64> OfertaBonus(qint64 slot, const QString &fontes, const QString &banidos);
// Kind 1664: the ids of the "ID in (...)" condition written after "----" + origin + "----"
// in the description. Any other text offers nothing (nullopt).
std::optional<QList<qint64>> OfertaOpcoes(const QString &descricao, const QString &origem);

// What a selected slot hands the rules browser.
struct TOferta {
    std::optional<QList<qint64>> ids; // the feat filter; nullopt lists every feat
    bool abre = false;                // the browser opens at once
    bool recalcula = false;           // the base values were asked for (the default kind)
    QString traco;                    // a line for the trace when the data was unreadable
};
// The row of a feat slot (ColTalento); `elegiveis` gives the ids whose prerequisites the
// character meets (called only for the default kind); `descricao1664` feat 1664's text.
TOferta Oferta(const QStringList &linha, const QString &fontes, const QString &banidos,
               const std::function<QString()> &elegiveis,
               const std::function<QString()> &descricao1664);

// --- Identifying the typed feat.

// The feat whose BUSCA is the name in lower case without accents (bound): its id and
// proper name, or nullopt.
struct TTalento {
    qint64 id = 0;
    QString nome;
};
std::optional<TTalento> PorBusca(const QString &digitado);

// --- Parameters.

// The choice list of a benefit text: a literal list or one keyword. `tem` when the
// text holds "<LST>" or "<MTT>" at all.
struct TEspecificacao {
    bool tem = false;
    QStringList itens; // literal items, trimmed
    QString chave;     // the keyword otherwise ("" for none)
};
TEspecificacao Especificacao(const QString &beneficio);

// The inputs of the keyword lists, gathered by the page from the character.
struct TEntradaParametros {
    qint64 idTalento = 0;
    QString nivelLinha;              // column 6 of the row
    QString fontes;                  // the campaign's allowed books
    Tabela classes;                  // ColResumoClasse rows, row 0 the headings
    QStringList pericias;            // skill row names in table order
    QStringList especiais;           // special qualities and attacks
    QString magias;                  // [Magias] Conhecidas, Preparadas, Favoritas joined by ","
    std::function<QString()> armas;  // weapon kinds: SIMILAR names of carried items
    QList<qint64> talentosGrade;     // feat ids of the grid's rows
};
struct TEscolhas {
    QStringList itens;
    QString alerta; // shown; the chooser stays empty
};
// The circle feat 847 reaches at a row level (1 when not a number).
int Circulo847(const QString &nivelLinha);
TEscolhas Escolhas(const TEspecificacao &e, const TEntradaParametros &entrada);
// A fixed list by keyword (ESCOLAS, ELEMENTOS, ...); empty for any other.
QStringList ListaFixa(const QString &chave);

// "+1 Nv. ..." rows: the class names of the level table (ColNivel) whose casting kind fits
// the row, each once in level order; `tipo(id)` answers MAG_TIPO. Empty for rows that
// offer none (psionic). The "Divina e Arcana" row offers nothing: it reads "Ambas".
bool NivelAmbas(const QString &nome);
QStringList ClassesAnteriores(const QString &nome, const Tabela &niveis,
                              const std::function<QString(qint64 id)> &tipo);
// The weapon kinds of the carried items: distinct SIMILAR names of the rules items whose
// ids the comma list holds (whole numbers only), as a comma list. Only weapons count (a
// BASE of attack): food, drink and trade goods carry a SIMILAR of their own too.
QString TiposArmas(const QString &idsItens);
// MAG_TIPO of a class (bound id).
QString TipoMagico(qint64 idClasse);

// --- Applying.

// The row's columns set for a chosen feat: id (from the name, "0" when none), name, type
// and benefit text. Rows out of range are left alone; false then.
bool Aplica(Tabela &talentos, int linha, const QString &id, const QString &nome, const QString &tipo,
            const QString &beneficio);

}
