#pragma once
// The master's bonuses and penalties without widgets: the grant library kept in the
// master document, the row of a temporary grant, the two channel commands that switch a
// grant on the player's copy, the receipt of those commands, and the bonus form's steps
// (TBonusMestre) over one door to the server (IDadosBonus).
//
//   BonusMestre::LeBiblioteca("Bênção@<BTP>6|<BC><FOR>2|@#")   -> {"", "Bênção", "<BTP>6|...", "0"}
//   BonusMestre::ValoresTemporario(7, 3, "3", ...)             -> RODADA 7, RODS 10

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "RepositorioAtivos.h"

namespace Canal {
class TComando;
}
class TServicoAcoes;

namespace BonusMestre {

// One row of the grant list: "Ativo" for a grant that is an active effect ("" for a
// library entry), its name, its benefit string and its active-effect row id ("0").
struct TLinhaBonus {
    QString estado;
    QString nome;
    QString beneficio;
    QString id = QStringLiteral("0");
    bool operator==(const TLinhaBonus &) const = default;
};

// The action id and origin key every grant shares.
inline constexpr int kIdAcao = 50;
inline const QString kOrigem = QStringLiteral("AÇA_50");
// The columns of a temporary grant's row, in the order of ValoresTemporario.
inline const QString kColunas = QStringLiteral("ID_PER,ID_AÇA,RODADA,RODS,TIPO,ACAO,ORG,ID_CMP,BENEFICIOS");

// The library value of one character: name "@" benefit "@#", one entry each; entries
// without a name are skipped and a name already read is kept once.
QList<TLinhaBonus> LeBiblioteca(const QString &valor);
QString ValorBiblioteca(const QList<TLinhaBonus> &linhas);
// The active grants in their order, then each library entry whose name no row has yet.
QList<TLinhaBonus> Junta(const QList<TLinhaBonus> &ativos, const QList<TLinhaBonus> &biblioteca);
// A grant's name as it can travel and be stored: no quotes, commas or "@".
QString NomeLimpo(const QString &nome);

// The values of a temporary grant's row, one per column of kColunas: the round it starts
// in and that round plus the duration (a duration that is no whole number counts 0).
QStringList ValoresTemporario(qint64 idPer, int rodada, const QString &duracao, const QString &nome, qint64 idCmp,
                              const QString &beneficio);

// "|A|BUFF|" (ativa) or "|D|BUFF|" with the name (NM), the benefit string (BEN) and the
// grant's row id (ID) as escaped fields. A grant given again with another string also
// carries the string it replaces (ANT), which the player's copy withdraws first.
Canal::TComando Comando(bool ativa, const QString &nome, const QString &beneficio, qint64 idLinha,
                        const QString &anterior = QString());

// The player's copy on "|A|BUFF|" / "|D|BUFF|" (ad "A" or "D"): each of the character's
// grant rows with that name switched through the service under its own key; a switch-off
// that finds no row left (the master deleted it) withdraws the benefit the command carries;
// a switch-on carrying the replaced string takes that string back first where it was on.
void RecebeBuff(const QString &ad, const Canal::TComando &comando, TServicoAcoes &servico);

// What the bonus form reaches on the server.
class IDadosBonus {
public:
    virtual ~IDadosBonus() = default;
    virtual qint64 Campanha() = 0;
    virtual int Rodada() = 0;
    // The id of the current campaign's character of that name.
    virtual std::optional<qint64> IdPersonagem(const QString &nome) = 0;
    // The character's grant rows in the current campaign, in id order.
    virtual QList<TLinhaAtivo> Concessoes(qint64 idPer) = 0;
    // Writes the row (id 0 inserts) and answers its id; 0 when nothing was written.
    virtual qint64 GravaConcessao(qint64 id, const QStringList &valores) = 0;
    virtual bool ApagaConcessao(qint64 id) = 0;
    // [BONUS] of the master document under the character id.
    virtual QString Biblioteca(qint64 idPer) = 0;
    virtual bool GravaBiblioteca(qint64 idPer, const QString &valor) = 0;
    // [Grupo] Bonus of the character's sheet.
    virtual QString Permanente(qint64 idPer) = 0;
    virtual bool GravaPermanente(qint64 idPer, const QString &beneficio) = 0;
    // One command to the character's player.
    virtual void Envia(qint64 idPer, const QString &texto) = 0;
};

// Through the query facade and the document stores, in the current campaign.
class TDadosBonusServidor : public IDadosBonus {
public:
    qint64 Campanha() override;
    int Rodada() override;
    std::optional<qint64> IdPersonagem(const QString &nome) override;
    QList<TLinhaAtivo> Concessoes(qint64 idPer) override;
    qint64 GravaConcessao(qint64 id, const QStringList &valores) override;
    bool ApagaConcessao(qint64 id) override;
    QString Biblioteca(qint64 idPer) override;
    bool GravaBiblioteca(qint64 idPer, const QString &valor) override;
    QString Permanente(qint64 idPer) override;
    bool GravaPermanente(qint64 idPer, const QString &beneficio) override;
    void Envia(qint64 idPer, const QString &texto) override;
};

// What the form shows after a step: a message, and the field it puts the focus on.
struct TAviso {
    enum class Tipo { Nenhum, Alerta, OK, Erro };
    enum class Foco { Nenhum, Personagem, Nome };
    Tipo tipo = Tipo::Nenhum;
    QString texto;
    Foco foco = Foco::Nenhum;
};

// The bonus form's steps. The form sets `personagem` and `temporario`, shows `linhas`
// with `atual` selected, and puts `Texto()` into the editor.
class TBonusMestre {
public:
    explicit TBonusMestre(IDadosBonus &dados) : m_dados(dados) {}

    QString personagem;
    bool temporario = false;
    QList<TLinhaBonus> linhas;
    int atual = -1;                            // the selected row, -1 for none
    QString idAtual = QStringLiteral("0");     // the grant being edited; "0" new or library

    // The grants of the character: its rows, then its library entries; the last row is
    // selected. False when no character is chosen or it is not found.
    bool Listar();
    // The permanent grant of the character.
    QString Permanente();
    // The selected row's name and string ("" when none).
    QString Nome() const;
    QString Texto() const;
    void Seleciona(int linha);
    // A new grant: nothing selected, id "0".
    void Novo();

    TAviso Envia(const QString &nome, const QString &beneficio, const QString &duracao);
    TAviso Desativa(const QString &nome, const QString &beneficio);
    // Deletes the row: an active grant is switched off on the player's copy first, then
    // its row goes; the library keeps the other rows.
    TAviso Apaga(int linha);

private:
    std::optional<qint64> idPersonagem(TAviso &aviso);
    void selecionaId(qint64 id);
    bool gravaBiblioteca(qint64 idPer);

    IDadosBonus &m_dados;
};

}
