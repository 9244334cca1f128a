/*
 * Turns a route drawn on the world map into kilometres and then into a page of travel times.
 * Comprimento measures the drawn line, Quilometros scales it by the map's settings, and Pagina
 * lists the time for each mode of travel, followed by terrain and marching rules. The page is put
 * together by calls to Uteis::BuildPage in display order, from "Iniciar" to FecharPagina, which
 * hands back the text. Posicao is separate: it places a panel so that it stays clear of the
 * pointer.
 */
#include "RotaViagem.h"

#include "MapaMundo.h"
#include "Numeros.h"
#include "Pagina.h"

#include <QLineF>

#include <cmath>

namespace Rota {

// Adds up the straight pieces between neighbouring points, so no point or a single one gives 0.
double Comprimento(const QList<QPointF> &pontos)
{
    // Single precision, as the pointer positions are kept.
    float total = 0;
    // Each piece is cut to single precision before it is added; summing in double could change the
    // last digits of the result.
    for (qsizetype i = 1; i < pontos.size(); ++i)
        total += float(QLineF(pontos.at(i - 1), pontos.at(i)).length());
    return total;
}

// The image's full width stands for all the longitude divisions, so length and width must be in
// the same unit. With 500 km per division, 24 divisions and an image 1000 wide, a line of 100 is
// 100 * 12000 / 1000 = 1200 km.
double Quilometros(double comprimento, const QString &kmPorDivisao, const QString &longitudes, double larguraImagem)
{
    // Written as a negated test so that a NaN width is refused too, along with zero and negative
    // ones, before the division.
    if (!(larguraImagem > 0))
        return 0;
    return comprimento * (Mapa::KmPorDivisao(kmPorDivisao) * Mapa::Longitudes(longitudes)) / larguraImagem;
}

// Each row holds the means, the label, the speed in km/h and the hours travelled in a day. The
// speed in the label is plain text, so a change must be made in both places. Rows appear on the
// page in this order within their means, and neither number may be 0, as Tempo divides by them.
const QList<TModo> &Modos()
{
    using M = TMeio;
    static const QList<TModo> m{
        {M::Terrestre, QStringLiteral("A Pé (6m/Rod) (3,6 km/h): "), 3.6, 8},
        {M::Terrestre, QStringLiteral("A Pé (9m/Rod) (5,2 km/h): "), 5.2, 8},
        {M::Terrestre, QStringLiteral("Marcha (6m/Rod) (7,2 km/h): "), 7.2, 8},
        {M::Terrestre, QStringLiteral("Marcha (9m/Rod) (10,4 km/h): "), 10.4, 8},
        {M::Terrestre, QStringLiteral("Cavalo leve ou cavalo de guerra leve (9 km/h): "), 9, 8},
        {M::Terrestre, QStringLiteral("Cavalo pesado ou cavalo de guerra pesado) (7,5 km/h): "), 7.5, 8},
        {M::Terrestre, QStringLiteral("Pônei ou pônei de guerra (6 km/h): "), 6, 8},
        {M::Terrestre, QStringLiteral("Jumento ou mula (6 km/h): "), 6, 8},
        {M::Terrestre, QStringLiteral("Cachorro de montaria (6 km/h): "), 6, 8},
        {M::Terrestre, QStringLiteral("Vagão ou carroça (3 km/h): "), 3, 8},
        {M::Aquatico, QStringLiteral("Jangada (com vara ou rebocada) (0,75 km/h): "), 0.75, 10},
        {M::Aquatico, QStringLiteral("Barcaça (a remo) (1,5 km/h): "), 1.5, 10},
        {M::Aquatico, QStringLiteral("Barco (a remo) (2,8 km/h): "), 2.8, 10},
        {M::Aquatico, QStringLiteral("Navio (a vela) (3 km/h): "), 3, 24},
        {M::Aquatico, QStringLiteral("Navio de guerra (a vela e a remo) (3,8 km/h): "), 3.8, 24},
        {M::Aquatico, QStringLiteral("Navio longo (a vela e a remo) (4,5 km/h): "), 4.5, 24},
        {M::Aquatico, QStringLiteral("Galeão (a vela e a remo) (6 km/h): "), 6, 24},
        {M::Aereo, QStringLiteral("Voo 6m/Rod (7,2 km/h): "), 7.2, 8},
        {M::Aereo, QStringLiteral("Voo 9m/Rod (10.4 km/h): "), 10.4, 8},
        {M::Aereo, QStringLiteral("Voo 12m/Rod (14,4 km/h): "), 14.4, 8},
        {M::Aereo, QStringLiteral("Voo 15m/Rod (17,6 km/h): "), 17.6, 8},
        {M::Aereo, QStringLiteral("Voo 18m/Rod (21,6 km/h): "), 21.6, 8},
        {M::Aereo, QStringLiteral("Voo 24m/Rod (28,8 km/h): "), 28.8, 8},
        {M::Aereo, QStringLiteral("Voo 30m/Rod (36 km/h): "), 36, 8},
        {M::Aereo, QStringLiteral("Voo 36m/Rod (43,2 km/h): "), 43.2, 8},
        {M::Aereo, QStringLiteral("Voo 48m/Rod (57,6 km/h): "), 57.6, 8},
        {M::Aereo, QStringLiteral("Voo 60m/Rod (72 km/h): "), 72, 8},
        {M::Aereo, QStringLiteral("Voo 72m/Rod (86,4 km/h): "), 86.4, 8},
    };
    return m;
}

QString Tempo(double km, const TModo &modo)
{
    const double horas = km / modo.velocidade;
    // Halves go to the even hundredth, as every rounding of the program.
    const double dias = Uteis::ArredondaPar(km / (modo.velocidade * modo.horasDia) * 100.0) / 100.0;
    return Uteis::FormatFloat2(float(horas)) + QStringLiteral(" h ") + Uteis::FormatFloat2(float(dias))
         + QStringLiteral(" dias ");
}

// The columns are lined up with blanks inside the text, here and in LinhasTerreno, so a change of
// width in one needs the same in the other.
const QString &CabecalhoTerreno()
{
    static const QString c = QStringLiteral("Terreno   | Estrada | Trilha  | Sem  | Trilha");
    return c;
}

const QStringList &LinhasTerreno()
{
    static const QStringList l{
        QStringLiteral("Deserto   | arenoso |   x1    | x1/2 | x1/2"),
        QStringLiteral("Floresta  |   x1    |   x1    | x1/2"),
        QStringLiteral("Colinas   |   x1    |   x3/4  | x1/2"),
        QStringLiteral("Selva     |   x1    |   x3/4  | x1/4"),
        QStringLiteral("Charco    |   x1    |   x1    | x3/4"),
        QStringLiteral("Montanhas |   x3/4  |   x3/4  | x1/2"),
        QStringLiteral("Planície  |   x1    |   x1    | x3/4"),
        QStringLiteral("Pântano   |   x1    |   x3/4  | x1/2"),
        QStringLiteral("Congelado |   x1    |   x3/4  | x3/4"),
    };
    return l;
}

namespace {

// Writes one row for each mode of the given means, straight into the page being built, so it must
// run between "Iniciar" and FecharPagina.
void modos(double km, TMeio meio)
{
    for (const TModo &m : Modos())
        if (m.meio == meio)
            Uteis::BuildPage(QStringLiteral("CampoValor"), m.rotulo, Tempo(km, m));
}

// With the value left out the row serves as a heading; Pagina also passes an empty label to write
// a line of plain text under one.
void campo(const QString &texto, const QString &valor = QString())
{
    Uteis::BuildPage(QStringLiteral("CampoValor"), texto, valor);
}

void salto()
{
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

}

// The order of the calls is the order on the page, and the page under construction is held behind
// BuildPage, so no other page may be started before FecharPagina.
QString Pagina(double km)
{
    Uteis::BuildPage(QStringLiteral("Iniciar"), QStringLiteral("NotScroll"));
    campo(QStringLiteral("Distância estimada:"), Uteis::FormatFloat2(float(km)) + QStringLiteral(" Km"));
    salto();
    campo(QStringLiteral("Meio Terrestre / Tempos estimados"));
    modos(km, TMeio::Terrestre);
    salto();
    campo(QStringLiteral("Meio Aquático / Tempos estimados"));
    modos(km, TMeio::Aquatico);
    salto();
    campo(QStringLiteral("Meio Aéreo / Tempos estimados"));
    modos(km, TMeio::Aereo);
    // This note belongs to the flying times, so it comes before the blank line that ends their
    // block.
    campo(QString(), QStringLiteral("* O deslocamento sempre é dobrado mas não é possível correr"));
    salto();
    campo(QStringLiteral("Modificadores de Terreno e Movimento de Viagem"));
    campo(CabecalhoTerreno());
    for (const QString &l : LinhasTerreno())
        campo(QString(), l);
    salto();
    campo(QStringLiteral("MOVIMENTO DE VIAGEM"));
    campo(QString(),
          QStringLiteral("Viagens por longas distâncias se contam em horas ou em dias. Um dia de viagem são 8 horas "
                         "de deslocamento efetivo; para barcos a remo, 10 horas."));
    campo(QString(), QStringLiteral("Para uma embarcação à vela, um dia representa 24 horas."));
    salto();
    campo(QStringLiteral("Marcha:"),
          QStringLiteral("Uma hora de marcha não traz problemas. A segunda hora entre dois descansos causa 1 ponto de "
                         "dano não letal, e cada hora seguinte o dobro do dano da anterior. Quem sofre esse dano fica "
                         "fatigado: não pode correr nem fazer investidas e sofre -2 em Força e Destreza até o dano "
                         "ser curado."));
    salto();
    campo(QStringLiteral("Correr:"),
          QStringLiteral("Não é possível correr por longos períodos. Alternar corrida e descanso conta como uma "
                         "marcha forçada."));
    salto();
    campo(QStringLiteral("Marcha Forçada:"),
          QStringLiteral("Um dia normal tem 8 horas de caminhada. Cada hora além disso exige um teste de "
                         "Constituição (CD 10 + 2 por hora extra); quem falha sofre 1d6 de dano não letal e fica "
                         "fatigado até curar o dano."));
    campo(QString());
    campo(QString());
    campo(QString());
    return Uteis::FecharPagina();
}

// Gives the panel's new rectangle from the form's size, the pointer's height and the present
// rectangle. The wide layout ignores the pointer; the narrow one moves away from it.
QRect Posicao(QSize form, int ponteiroY, QRect atual)
{
    // From a width of 800 on, the panel keeps its own width, sits at the left edge and fills the
    // height below the top 40 pixels.
    if (form.width() > 799)
        return {0, 40, atual.width(), form.height() - 40};
    QRect r(0, atual.y(), form.width(), atual.height());
    // With the pointer in the lower half, the panel goes to the top and ends 10 pixels above it,
    // but is at most 450 high. In a form 800 high, a pointer at 420 gives a height of 410, and one
    // at 700 gives 450. In the upper half the panel keeps its top and height.
    if (ponteiroY > form.height() / 2) {
        r.moveTop(0);
        r.setHeight(qMin(ponteiroY - 10, 450));
    }
    return r;
}

}
