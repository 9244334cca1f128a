#pragma once
// What the token menu's picture actions and the master's group and free-token panels
// decide without a window: which illustration a token shows and on which side, the
// group panel's rows and its marks by kind, the free-token panel's rows, its next
// number and the size item of a clone.
//
//   const QString url = PaineisQuadro::Ilustracao(linha, fontes);   // "" shows nothing
//   const auto linhas = PaineisQuadro::LinhasGrupo(tokens, nomeNoTracker);

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class TTokensVTT;

namespace PaineisQuadro {

// Where an illustration is looked up; each answers "" when it has none. The ids reach
// them as whole numbers.
struct TFontesIlustracao {
    // campanha.personagem INICIATIVA of a character.
    std::function<QString(qint64 idPer)> personagem;
    // imagens.mon_cmp IMAGEM of the campaign (TIPO 'I') for the creature, narrowed by the
    // template and the class when given.
    std::function<QString(qint64 idMon, std::optional<qint64> idMod, std::optional<qint64> idCla)> campanha;
    // imagens.monstro IMAGEM of the creature.
    std::function<QString(qint64 idMon)> geral;
    // The class last looked up by the character and creature forms (none: not asked).
    std::optional<qint64> classe;
};
// The address of a token's illustration (its row of 25 texts), trimmed; "" for none.
QString Ilustracao(const QStringList &linha, const TFontesIlustracao &fontes);

// The balloon on the token's left when its left edge lies beyond the board width - 300.
bool BalaoEsquerdo(double esquerdaToken, double larguraQuadro);

// The group panel's rows: key (TPINI), name; "PDJ" and "ALI" slots first, then the
// others, each in array order, deleted tokens' tombstones left out. nomeTracker(grid)
// gives the tracker's name of a combatant ("" when the tracker is closed or has none).
struct TLinhaGrupo {
    QString chave, nome;
    bool operator==(const TLinhaGrupo &o) const { return chave == o.chave && nome == o.nome; }
};
QVector<TLinhaGrupo> LinhasGrupo(const TTokensVTT &tokens, const std::function<QString(qint64 grid)> &nomeTracker);

// The marks a kind choice gives the rows with these keys: 0 "PDJs" (a key holding "PDJ"
// or "ALI"), 1 "PDMs" (neither), 2 "Todos", 3 "Nenhum".
QVector<bool> MarcasPorTipo(const QStringList &chaves, int escolha);

// The free-token panel: a row per slot whose key holds "Avulso" (name, number, index);
// the clone list the names of every other slot but the tombstones.
struct TLinhaAvulso {
    QString nome, numero;
    int indice = -1;
    bool operator==(const TLinhaAvulso &o) const { return nome == o.nome && numero == o.numero && indice == o.indice; }
};
QVector<TLinhaAvulso> LinhasAvulsos(const TTokensVTT &tokens);
QStringList NomesClonaveis(const TTokensVTT &tokens);
// The size list of a new token and the item of a size word (-1 outside the list).
const QStringList &Tamanhos();
int ItemTamanho(const QString &palavra);
// The last slot whose NOME is that name; -1 for none.
int FonteClone(const TTokensVTT &tokens, const QString &nome);

}
