#pragma once
// The day's weather: the generator behind the "Clima Tempo" roll kind, the moon of a date,
// the wordings of humidity and wind, the pages of a generated and of a stored day, and
// the [Climas] section of the master store (the stored days, the last-days list, the
// current city's climate). No widgets: the dice form in src/combat/ui shows and wires it.
//
//   Clima::TPainel p{.zona = 1, .data = QDate(1325, 3, 5), .ambiente = 2};
//   const Clima::TGeracao g = Clima::Gera(p, fontes, rAuto, vDataCamp, vIdCidade);
//   if (g.alerta.isEmpty()) Clima::GuardaDia(Uteis::Store(Uteis::Doc::Mst), g.chave, g.registro);

#include "IniStore.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace Clima {

// The lists of the weather panel, in the order their indexes are stored.
const QStringList &Zonas();       // "Clima Equatorial" .. "Clima Polar " (trailing blank kept)
const QStringList &Hemisferios(); // "Norte", "Sul"
const QStringList &Ambientes();   // "Mar", "Litoral", "Interior", "Montanha"
const QStringList &Vegetacoes();  // "Baixa", "Deserto", "Floresta", "Urbano"
// "Madrugada", "Manhã", "Tarde", "Noite".
const QStringList &Periodos();

// The month key of a date as the columns of dados.climatempo name it (JAN .. DEZ), from a
// fixed table: never the machine's locale. "" for an invalid date.
QString ChaveMes(const QDate &data);

// Words of one period, shared by the generated and the stored page.
QString TipoChuva(int umidade, int vento, int temperatura);
// The class and speed, then for a speed above 0 "Km <b>Direção:</b> ..." (the log strips the tags).
QString Vento(int direcao, int velocidade);

// The altitude correction in whole degrees (0 up to 140 m; halves to even above).
int CorrecaoAltitude(int altitude);
// The wind directions of the four periods from the dawn and night directions.
std::array<int, 4> Direcoes(int madrugada, int noite);

struct TLua {
    int fase = 0;     // phase day 0..29, the index of the moon picture
    int posicao = 0;  // position in the perigee cycle 0..28
    double distancia = 0; // thousands of km
    QString nome;     // "Cheia" ..
    QString linha;    // "Fase da Lua: ..."
};
// Dates before 30 December 1899 count backwards with the same cycle.
TLua Lua(const QDate &data);
// The distance with a decimal comma, up to three decimals ("400,7").
QString TextoDistancia(double distancia);

// The sixteen numbers of one day, per period MG, AM, PM, NG.
struct TDia {
    std::array<int, 4> T{}, C{}, D{}, V{};
};

// What the weather panel holds; an index of -1 means nothing chosen.
struct TPainel {
    int zona = -1;
    int hemisferio = 0;
    QDate data;
    int ambiente = 2;
    QString altitude;
    int vegetacao = 0;
};

// Where the two tables are read: the zone row of dados.climatempo and the events of
// comum.situacoes. Each takes the fields and the condition and answers record text.
struct TFontes {
    std::function<QString(const QString &campos, const QString &condicao)> zona;
    std::function<QString(const QString &campos, const QString &condicao)> situacoes;
};

struct TGeracao {
    // "Defina a Zona" or "Defina a Data": nothing was rolled and nothing is to be written.
    QString alerta;
    TDia dia;
    TLua lua;
    QString evento;
    QString descricao;
    QString pagina;   // the whole HTML page
    QString log;      // the turn-log entry, without bold tags
    QString chave;    // the weather key of the day
    QString registro; // the nineteen tags
};

// One generated day. Every die comes from Uteis::RollDie, in the order that is part of the
// behaviour: humidity (d100, d101, d101 per period), temperatures (d6, dA+1, d2A+1 twice),
// directions (d8 dawn, d8 night), speeds (2 d100 and the band die per period), the event.
TGeracao Gera(const TPainel &painel, const TFontes &fontes, const QString &rAuto, const QDate &dataCampanha,
              const QString &idCidade);

// ---- The stored days -------------------------------------------------------------------

inline const QString Secao = QStringLiteral("Climas");
// The separator's value: 98 "-".
QString Separador();
// "dd/MM/yyyy_zona_hemisferio".
QString Chave(const QDate &data, int zona, int hemisferio);
// The nineteen tags in their order; the sixteen values go T, C, D, V by period.
QString Registro(int ambiente, const QString &altitude, int vegetacao, const QStringList &dezesseis);
QStringList Valores(const TDia &dia);

// Stores a day under its key: the key moves to the front of Ultimos unless it is there
// already, the list keeps ten keys and the records of the keys that fall off are deleted;
// the separator is written again last. The caller saves the store.
void GuardaDia(IniStore &mst, const QString &chave, const QString &registro);

// A stored record read back: the three panel indexes (0 when missing), the altitude text,
// the sixteen values as typed and as numbers (0 for what is not a whole number).
struct TDiaGuardado {
    int ambiente = 0;
    QString altitude;
    int vegetacao = 0;
    QStringList textos; // 16, "" when missing
    TDia dia;
};
TDiaGuardado LeDia(const QString &registro);

// The page of a stored day; the panel's zone, hemisphere and date with the record's place,
// altitude and vegetation. No event, no notes, no zone description.
QString PaginaGuardada(const TPainel &painel, const TDiaGuardado &dia);

// What the panel shows when the weather kind is chosen: the most recent stored day.
struct TPreenchimento {
    QDate data;
    std::optional<int> zona, hemisferio, ambiente, vegetacao;
    std::optional<QString> altitude;
};
TPreenchimento Preenche(IniStore &mst, const QString &rAuto, const QDate &dataCampanha, const QDate &hoje);

// The current city's climate record [Climas] CitAtual while its NEW flag is "S".
struct TCidadeAtual {
    QString cidade;
    int zona = 0, hemisferio = 0, ambiente = 0, vegetacao = 0;
    QString altitude;
};
std::optional<TCidadeAtual> CidadePendente(IniStore &mst);
// Marks the city's climate as applied (NEW "N") and writes the separator again.
void CidadeAplicada(IniStore &mst);

// The altitude box after an edit: "3km" -> "3000", "1.200 m" -> "1200", letters -> "".
QString Altitude(const QString &texto);

// Leaving the date box: a date before the campaign's is refused, a later one asks.
enum class TData { Nada, Erro, Pergunta };
TData SaidaData(const QDate &painel, const QDate &campanha);
QString ErroDataAnterior();

}
