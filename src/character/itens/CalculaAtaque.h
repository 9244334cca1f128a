#pragma once
// One attack of the attack list computed (TFrmItens.CalculaATQ): the weapon behind the
// attack name, its dice, the ability that sets the to-hit bonus, every penalty and
// bonus, the attack sequence, the damage with strength, power attack, charges and
// breakage, the critical hit and a readable account of every term.
//
//   TEntradaAtaque e = ...;                    // a snapshot: the row, the character
//   TSaidaAtaque s = Ataque::Calcula(e, fonte);
//   s.texto     // what MemAtaque shows; s.linha holds the row with its computed cells
//
// The routine holds no widget and no program-wide value: whoever calls it (the attack
// tab, the recalculation) hands in the snapshot and applies the output. The rules
// database, the server rows and the local benefit rows are reached through IFonteAtaque.

#include "EstadoPersonagem.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// Columns of the attack grid GridATQ (row 0 holds the titles). 0 to 6 mirror the stored
// attack slot record, 7 to 19 are computed.
namespace ColAtq {
inline constexpr int IdArma = 0, Arma = 1, Mao = 2, BZ = 3, AC = 4, DN = 5, Improvisada = 6, IdLinha = 7,
                     AcertoTotal = 8, QtdDados = 9, Dado = 10, BonusDano = 11, Margem = 12, Multiplicador = 13,
                     TipoDano = 14, Registro = 15, Extras = 16, MultiplicadorDano = 17, DanoAcoes = 18,
                     Descricao = 19;
inline constexpr int Colunas = 20;
}

// What the computation reads beyond the snapshot. Rules-table answers are rows keyed by
// upper-case column names, empty when there is no row.
class IFonteAtaque {
public:
    virtual ~IFonteAtaque() = default;
    using Registro = QHash<QString, QString>;

    // dados.item of a catalogue id.
    virtual Registro Item(const QString &id) = 0;
    // dados.habilidades HABILIDADE, DESCRICAO, BENEFICIOS of a weapon ability id.
    virtual Registro Habilidade(int id) = 0;
    // dados.monstro_atq QTD_DADO, DADO of a creature's natural weapon.
    virtual Registro AtaqueCriatura(const QString &idMonstro, const QString &idArma) = 0;
    // BENEFICIOS of a feat.
    virtual QString BeneficiosTalento(const QString &id) = 0;
    // The abbreviation of a bonus type id ("9" -> "MOR").
    virtual QString AbreviaturaBonus(const QString &id) = 0;
    // Uteis::DamageBySize.
    virtual QString DanoPorTamanho(const QString &qtd, const QString &dado, const QString &de,
                                   const QString &para) = 0;

    // campanha.ativos ACAO, ORG, BENEFICIOS of one owner key, as record text.
    virtual QString Ativos(const QString &dono) = 0;
    // campanha.itens QUEBRAR, PV of a ledger row.
    virtual Registro QuebraLinha(const QString &idLinha) = 0;
    // campanha.itens ID_ITEM, CUSTOM of the character's row of that name.
    virtual Registro ItemPersonagem(const QString &idPersonagem, const QString &nome) = 0;

    // The local rows of kinds "<AAC>" and "<ADN>" deleted.
    virtual void LimpaBeneficiosAtaque() = 0;
    // One benefit text stored at attack time (mode "A", class "BC") under an origin "ATQ_1",
    // marked "ATQ_1+", "ATQ_1++" for sources that must each count.
    virtual void Armazena(const QString &beneficio, int idClasse, const QString &origem) = 0;
    // Uteis::SumBenefits(tag, "1", dono, "P") and the names of its sources.
    virtual int Soma(const QString &tag, const QString &dono, QString &origens) = 0;
    // One bonus column of the conditional "<AC>" or "<DN>" row of the owner (0 when none).
    virtual int ValorCondicional(const QString &coluna, const QString &tipo, const QString &dono) = 0;
};

struct TEntradaAtaque {
    QString item;             // the argument: the attack name
    QStringList linha;        // the current grid row, ColAtq::Colunas cells
    int numeroLinha = 1;      // its grid row number
    std::optional<QString> idProxima; // column 0 of the next grid row, when there is one
    QString modoEdicao;       // "ATQ_Edit", "ATQ_Insert", ...
    int tamanhoImprovisada = 4; // the tab's CmbIMPTam index

    // The character.
    QString idPersonagem;     // digits only
    Tabela itens;             // held-items table (16 cells per row)
    QString idsItens;         // held item ids
    QString talentos;         // feature list
    Tabela tabelaTalentos;    // FeatTable (ColTalento)
    Tabela classes;           // class table (ColResumoClasse), row 0 the header
    QString proficiencias;    // weapon proficiency list
    QString racial;           // RACIAL of the race record
    QString idMonstroRaca;
    QString idMonstroForma;   // [Forma] ID_FRM
    int tamanho = 4;          // size index
    QString acTamanho;        // AC_CA of the size row, as stored
    QString textoTamanho;     // benefit text of a size-changing effect; the effect rows read add theirs
    QString origensAtivas;
    QString beneficiosAtaque; // fixed attack benefit list
    QString extras;           // extra damage list
    double bba = 0;
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};
    std::array<int, 6> modificadores{0, 0, 0, 0, 0, 0};
    int valorPoder = 0;
    bool escudo45 = false;
    QString escudo;           // [Espaco] Escudo
    QString torsoSobre;       // [Espaco] TorsoSobre
    bool itensQuebram = false;
    bool naoJogador = false;
    double piorQuebra = 0;    // the worst breakage percentage so far
};

// The weapon-state glyph ImgArm: width 0 hidden, 28 shown with image 6 to 9.
struct TMarcadorArma {
    int largura = 0;
    int imagem = 0;
};

struct TSaidaAtaque {
    QString texto;
    QStringList linha;                     // the row with columns 0 and 7 to 19 written
    std::optional<QString> toque;          // [Ataques] Toque
    std::optional<QString> toqueDistancia; // [Ataques] ToqueDistancia
    QString proficiencias;
    QString extras;
    std::optional<TMarcadorArma> marcador;
    double piorQuebra = 0;
    bool itemFuria = false;                // the weapon carries ability 246 or 247
    std::optional<QString> tipoImprovisada; // CmbIMPTP's choice
    std::optional<int> tamanhoImprovisada;  // CmbIMPTam's choice
    int multiplicadorDano = 1;             // left at the critical multiplier
};

// The rules database (bound statements and the rules look-ups), the rules engine's
// benefit rows, and the campaign rows through `select` (the facade's when empty).
class TFonteAtaque : public IFonteAtaque {
public:
    using FuncaoSelect = std::function<QString(const QString &banco, const QString &tabela, const QString &campos,
                                               const QString &condicao, const QString &limite)>;
    explicit TFonteAtaque(FuncaoSelect select = {});

    Registro Item(const QString &id) override;
    Registro Habilidade(int id) override;
    Registro AtaqueCriatura(const QString &idMonstro, const QString &idArma) override;
    QString BeneficiosTalento(const QString &id) override;
    QString AbreviaturaBonus(const QString &id) override;
    QString DanoPorTamanho(const QString &qtd, const QString &dado, const QString &de, const QString &para) override;
    QString Ativos(const QString &dono) override;
    Registro QuebraLinha(const QString &idLinha) override;
    Registro ItemPersonagem(const QString &idPersonagem, const QString &nome) override;
    void LimpaBeneficiosAtaque() override;
    void Armazena(const QString &beneficio, int idClasse, const QString &origem) override;
    int Soma(const QString &tag, const QString &dono, QString &origens) override;
    int ValorCondicional(const QString &coluna, const QString &tipo, const QString &dono) override;

private:
    QString select(const QString &tabela, const QString &campos, const QString &condicao, const QString &limite) const;
    FuncaoSelect m_select;
};

namespace Ataque {

inline const QString NaoEncontrada = QStringLiteral("Arma não encontrada no inventário");

TSaidaAtaque Calcula(const TEntradaAtaque &e, IFonteAtaque &fonte);

// The rules database, the facade's server reads and the rules engine's benefit rows.
IFonteAtaque &FontePadrao();

// Index of a weapon size word, lower case ("colossal+" 9); -1 for any other word.
int IndiceTamanhoArma(const QString &palavra);

}
