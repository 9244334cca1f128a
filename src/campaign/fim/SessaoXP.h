#pragma once
// The end of a game session: each player character's share of role-play experience from
// the campaign's split and ten scores, its award (stored in the sheet and the campaign
// before the player is told), the session's close in the turn log, and the experience
// history of every character side by side for corrections.
//
//   QList<TPersonagemSessao> l = SessaoXP::MontaLinhas(cmp, fontes);
//   l[0].sessao = QString::number(SessaoXP::Quantia(SessaoXP::Vao(l[0]), p, de, a, notas));
//   TPremioSessao premio(servicos);  premio.Premia(l, ...);  premio.Encerra(...);

#include "Beneficios.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class IniStore;

namespace SessaoXP {

constexpr int NCriterios = 10;
using TNotas = std::array<double, NCriterios>;
TNotas NotasPadrao();

// The ten criteria in storage order: label, left end, right end, hint.
struct TCriterio {
    QString rotulo, esquerda, direita, dica, meio;
};
const std::array<TCriterio, NCriterios> &Criterios();
// Storage index of each bar from top to bottom on the page.
const std::array<int, NCriterios> &OrdemNaTela();

// The split labels: "Combate 60%" and "40% Sessão" for a position of 3.6.
QString TextoCombate(double p);
QString TextoSessao(double p);
// The advice raised on leaving the split bar: below 4, above 7, "" between.
QString Conselho(double p);
// A sessions-per-level count shown in a combo: 1 when it is not a number.
int Secoes(const QString &texto);
// The combo index for a stored count (1..9 → 0..8), clamped to the list.
int IndiceSecoes(const QString &guardado, int padrao);

// Criteria weight: 0 when criterion 1 is 0, otherwise the sum of the ten scores.
float Peso(const TNotas &n);
// The session amount: span × (p / 10) / ((de + a) / 2) × weight / 50, each step in single
// precision, rounded half to even.
int Quantia(float vao, double p, int de, int a, const TNotas &n);
// The equal amount suggested for everybody: the same with every score at 5.
int Sugestao(float vaoMedio, double p, int de, int a);

struct TPersonagemSessao {
    QString id, nome;
    int nep = 1;
    QString atual;                // [XPTotal] as stored ("" when none)
    QString sessao, novo;         // "XP Sessão", "Novo XP"
    std::optional<int> proximo;   // the next level's threshold; none past the table
    int anterior = 0;
    QString xps;                  // the campaign's log
    TNotas notas = NotasPadrao();
    bool pago = false;
};

// The level span of a character: next threshold minus the current one; 0 without a
// next level, never below 0.
int Vao(const TPersonagemSessao &p);
// The mean span over the rows; 0 with none.
float VaoMedio(const QList<TPersonagemSessao> &l);
// "Novo XP" for a typed "XP Sessão": the stored total plus the amount (0 when not a number).
QString NovoXP(const TPersonagemSessao &p, const QString &sessao);

struct TFontesSessao {
    // (id, name) of the campaign's player characters, in the order stored.
    std::function<QList<QPair<QString, QString>>(qint64 cmp)> Personagens;
    // A campaign config key.
    std::function<QString(const QString &secao, const QString &chave)> Conf;
    // dados.xppo XP of a level of system 1; none when the row is missing.
    std::function<std::optional<int>(int nivel)> Limiar;
    // The highest dados.xppo XP of system 1 at or below a total.
    std::function<int(int total)> Anterior;
};
TFontesSessao FontesSessaoPadrao();

QList<TPersonagemSessao> MontaLinhas(qint64 cmp, const TFontesSessao &f);

}

struct TServicosSessao {
    std::function<void()> LerConf;
    std::function<bool(IniStore &store, const QString &id)> LerFicha;
    std::function<bool(IniStore &store, const QString &id)> GravaFicha;
    std::function<bool()> GravaConf;
    std::function<void(const QString &tp, const QString &dest, const QString &idGrp, const QString &idDest,
                       const QString &comando)>
        Envia;
    std::function<void(const QString &personagem, const QString &texto)> LogTurno;
    // The name of a class or feat by its id.
    std::function<QString(const QString &tabela, const QString &campo, qint64 id)> Nome;
    // campanha.campanha OUTROS of the campaign.
    std::function<bool(qint64 cmp, const QString &outros)> GravaOutros;
};
TServicosSessao ServicosSessaoPadrao();

struct TResultadoSessao {
    QString alerta;   // the award refused before anything was written
    QString erro;     // why the press stopped part way, naming the character
    int pagos = 0;
    bool encerrada = false;
    QString logPremio, logEncerra;
};

class TPremioSessao {
public:
    TPremioSessao() = default;
    explicit TPremioSessao(TServicosSessao s) : servicos(std::move(s)) {}

    TServicosSessao servicos;
    QString idCampanha, inicio;
    // The split and the session counts as the form shows them, stored with the award.
    double distrib = 5;
    QString secoesDe = QStringLiteral("2"), secoesA = QStringLiteral("2");

    // Checks the amounts, pays the rows not yet paid, then closes the session. A second
    // press after a failure goes on with the rows left.
    TResultadoSessao Premia(QList<SessaoXP::TPersonagemSessao> &linhas, bool igual, const QString &quantiaIgual,
                            const QDate &data, const IGradeIniciativa *grade, QString &pendente);
    // "Apenas Encerrar": the pending turn text, the combatants' hit points, the turn line,
    // the campaign's dates.
    TResultadoSessao Encerra(const QDate &data, const IGradeIniciativa *grade, QString &pendente);

private:
    bool encerra(const QDate &data, const IGradeIniciativa *grade, QString &pendente, TResultadoSessao &r);
    QString m_lista, m_resumo;
};

namespace HistoricoXP {

// One entry of a log as written: amount, kind letter(s), date.
struct TEntrada {
    QString quantia, tipo, data;
};
QList<TEntrada> Entradas(const QString &log);

// "Inicial", "Sessão", "Combate", "Avulso"; any other kind as its letter.
QString NomeTipo(const QString &letra);

struct TLinha {
    QString tipo, data;
    QStringList quantias;   // one per character, "" when the row gave it nothing
};
struct TTabela {
    QStringList nomes, ids;
    QList<TLinha> linhas;   // the data rows
    QList<int> totais;
};

// The rows of the logs side by side: each pass takes the earliest dd/mm/yyyy date among
// the first entries left; the first character holding it fixes the kind; one entry per
// character per row. An entry whose date is not such a date (or lies more than a year
// after `hoje`) gets a row of its own when no dated entry is left in front.
TTabela Monta(const QStringList &ids, const QStringList &nomes, const QStringList &logs, const QDate &hoje);
// Sum of the whole numbers of a column's cells.
int Soma(const QStringList &celulas);

// A character's log back from the rows: every cell holding a whole number other than 0 on
// a row with a kind, in row order.
QString Log(const QList<TLinha> &linhas, int coluna);

// Writes each character's log and total into its sheet and the campaign's keys. The
// totals are as typed; one that is no whole number, or an amount cell neither empty nor a
// whole number, stops the save before anything is written. Returns "" or why it stopped.
QString Salva(const TTabela &t, const QStringList &totais, const TServicosSessao &s);

}
