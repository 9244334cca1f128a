#pragma once
// The sheet's transformations (CmbTransf with its size box CmbTAM): a magical change of
// shape, a size-changing spell or, for race 145, one of thirteen hybrid animal forms. Each
// is a benefit string applied through the benefit interpreter under an origin key; a new
// choice removes the active one first. The string of a transformation ends with the size
// the character had before it ("<TAM>4</TAM>"), so removing it restores that size.
//
//   TTransformacoes t(servicos);
//   combo.addItems(Transformacoes::Lista(Uteis::SelectRows(...), idRaca));
//   t.Escolhe(combo.currentIndex(), combo.currentText(), cmbTAM.currentIndex());

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace Transformacoes {

struct THibrido {
    const char *nome;       // the list entry
    const char *palavra;    // the word looked for in the chosen text
    const char *beneficio;
};
// In the order the words are tested.
const std::array<THibrido, 13> &Hibridos();

struct TTamanhoEntrada {
    const char *transformacao; // "Abreviar Forma" or "Agigantar"
    int indiceTAM;             // CmbTAM's index
    const char *texto;         // the benefit string up to "<TAM>"
    const char *espacoAlcance;
    int novoTamanho;
};
const std::array<TTamanhoEntrada, 6> &Tamanhos();
// CmbTAM's items, indexes 0 to 5.
QStringList ItensTAM();

inline constexpr const char *RacaHibridos = "145";
inline constexpr const char *OrigemTamanho = "MAG_613";

// The list: an empty first entry, the NOME of each row of the record text (dados.forma,
// GUIA "Transformação", in name order), then the hybrids for race 145.
QStringList Lista(const QString &registros, const QString &idRaca);
// The rage boost: the first "<FOR>" and "<CON>" values raised by 2 and "<VON>" by 1.
QString Furia(const QString &busca);
// The transformation's benefit string for a chosen text that is neither a hybrid nor a
// size entry: BUSCA followed by the current size, or empty without BUSCA.
QString BeneficioForma(const QString &busca, int tamanho);

}

// The active transformation, a program value: the attack list reads whether its string
// changes the size. Cleared with the character.
struct TTransformacaoAtiva {
    QString beneficio;
    QString origem;
};
TTransformacaoAtiva &TransformacaoAtiva();

struct TServicosTransf {
    // The dados.forma row of that name: record text with ID_MAG, ID_TAL and BUSCA.
    std::function<QString(const QString &nome)> LeForma;
    // Uteis::Beneficio_: text, owner mode, class, origin key, class id.
    std::function<void(const QString &, const QString &, const QString &, const QString &, int)> Beneficio;
    // One row of the size table by number ("1" .. "10").
    std::function<QString(const QString &numero)> Tamanho;
    // The identity form's CmbTAM shows this size index.
    std::function<void(int indice)> MostraTamanho;
    // The page recomputed and drawn again (TPrint).
    std::function<void()> Redesenha;
    // The board, while it is open: the token resized, and a command to the master and
    // the other players.
    std::function<bool()> QuadroAberto;
    std::function<void(const QString &espaco, const QString &alcance, const QString &chave)> SetTAM;
    std::function<void(const QString &texto, const QString &destino)> EnviaQuadro;
};

class TTransformacoes {
public:
    explicit TTransformacoes(TServicosTransf servicos) : m_s(std::move(servicos)) {}

    // CmbTransfChange. `indice` and `texto` are CmbTransf's selection (index 0 the empty
    // entry, -1 none), `indiceTAM` CmbTAM's. Whether the size box is to be shown; nothing
    // when the choice is ignored (a form being created, no selection, nothing to remove).
    std::optional<bool> Escolhe(int indice, const QString &texto, int indiceTAM);

private:
    TServicosTransf m_s;
};
