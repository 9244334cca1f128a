/*
 * Rolls the weather of a campaign day, writes it as a page and a log, and keeps recent days in an
 * ini store. Gera turns the panel into base temperature and humidity, rolls the four periods into
 * a TDia, and hands that to the page builder and to Registro. GuardaDia stores the record under
 * the key made by Chave; LeDia and PaginaGuardada bring it back without rolling again. Pages are
 * built in state shared through Uteis::BuildPage, so each runs from "Iniciar" to FecharPagina
 * without another page in between. List positions, not names, are stored for zone, hemisphere,
 * environment and vegetation, so the order of those lists must not change.
 */
#include "ClimaTempo.h"

#include "Dice.h"
#include "Numeros.h"
#include "Pagina.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QRegularExpression>
#include <climits>
#include <cmath>

namespace Clima {

namespace {

// Accented literals go through here because QLatin1String would read their UTF-8 bytes as separate
// characters.
QString u8Clima(const char *t) { return QString::fromUtf8(t); }

int par(double v) { return static_cast<int>(Uteis::ArredondaPar(v)); }

// A whole number or the fallback; blanks around are allowed.
int inteiroClima(const QString &texto, int padrao = 0)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

QString data(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString tag(const QString &nome, const QString &valor)
{
    return QLatin1Char('<') + nome + QLatin1Char('>') + valor + QStringLiteral("</") + nome + QLatin1Char('>');
}

// Four groups (T, C, D, V) of four periods (MG, AM, PM, NG). Valores writes its numbers in this
// same order and LeDia finds group and period by position, so the three must change together.
const QStringList &tagsDia()
{
    static const QStringList t = {"TMG", "TAM", "TPM", "TNG", "CMG", "CAM", "CPM", "CNG",
                                  "DMG", "DAM", "DPM", "DNG", "VMG", "VAM", "VPM", "VNG"};
    return t;
}

// A position outside the list, such as -1 for no selection, gives empty text instead of reading
// out of bounds.
QString texto(const QStringList &lista, int i) { return i >= 0 && i < lista.size() ? lista[i] : QString(); }

// "Clima Tropical (Interior/Vegetação Baixa/Altitude 300m)".
QString linhaZona(const TPainel &p)
{
    QString s = texto(Zonas(), p.zona) + QStringLiteral(" (") + texto(Ambientes(), p.ambiente) + u8Clima("/Vegetação ")
                + texto(Vegetacoes(), p.vegetacao);
    // The altitude is left out when it holds no digit; otherwise it is shown as typed, not as the
    // digits found.
    if (!Uteis::DigitsOnly(p.altitude).isEmpty())
        s += QStringLiteral("/Altitude ") + p.altitude + QStringLiteral("m");
    return s + QLatin1Char(')');
}

// The wind words for the page: the direction label in bold, everything else as text.
Uteis::THtml ventoHtml(int direcao, int velocidade)
{
    const QString v = Vento(direcao, velocidade);
    // Must match the label that Vento writes letter for letter, or the split below is not found
    // and the tags stay in the plain text.
    const QString rotulo = u8Clima("<b>Direção:</b>");
    const qsizetype i = v.indexOf(rotulo);
    // Calm weather and a direction outside 0 to 9 carry no label, so the whole phrase is plain
    // text.
    if (i < 0)
        return Uteis::THtml::Texto(v);
    return Uteis::THtml::Texto(v.left(i)) + Uteis::THtml::Negrito(u8Clima("Direção:"))
           + Uteis::THtml::Texto(v.mid(i + rotulo.size()));
}

QString semNegrito(QString s)
{
    s.remove(QStringLiteral("<b>"));
    s.remove(QStringLiteral("</b>"));
    return s;
}

// The four periods on the page; each period's line of the log into `log` when given.
void periodos(const TDia &d, QString *log)
{
    // The index is the period in every TDia array and in Periodos(). The rain words depend on wind
    // and temperature as well as humidity, so the day must be complete before this runs.
    for (int p = 0; p < 4; ++p) {
        const QString chuva = TipoChuva(d.C[p], d.V[p], d.T[p]);
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), Periodos()[p]);
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Temperatura: "),
                         QString::number(d.T[p]) + u8Clima("º"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Umidade Relativa do Ar: "), chuva);
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Vento: "), ventoHtml(d.D[p], d.V[p]));
        // Lines of the log are separated by a carriage return. Vento still brings its bold tags
        // here; Gera strips them once the log is whole.
        if (log)
            *log += QLatin1Char('\r') + Periodos()[p] + QStringLiteral(": ") + QString::number(d.T[p])
                    + u8Clima("º, Umidade: ") + chuva + QStringLiteral(", Vento: ") + Vento(d.D[p], d.V[p]);
    }
}

// `salto` puts a blank line before the field; false keeps consecutive entries together, as in the
// wind scale.
void campoClima(const char *rotulo, const char *valor, bool salto = true)
{
    if (salto)
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), u8Clima(rotulo), u8Clima(valor));
}

// The notes at the foot of both pages. The two tide addresses stay plain text: the page
// never loads anything from outside.
void referencias()
{
    campoClima("Altitude: ", "A temperatura cai conforme nos afastamos do nível do mar, em média ficam 6,4 ºC mais frio a "
                        "cada mil metros de subida.");
    campoClima("Vegetação e Umidade: ", "Áreas de floresta geralmente são mais úmidas, favorecendo a chuvas. Durante a "
                                   "chuva a temperatura cai em média 5 graus");
    campoClima("Nevoeiros: ", "A formação de nevoeiros se dá pela alta umidade do ar, acima de 90%, Vento fraco ou "
                         "calmaria (falta de vento) e baixa temperatura.");
    campoClima("Ventos : ", "Áreas Litorâneas tem maior incidência de ventos, já áreas montanhosas quebram avanços de "
                       "ventanias e furacões, o que sempre resulta em menos ventos no interior dos continentes");
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Escala de Ventos de Beaufort."));
    const char *escala[][2] = {
        {"Calmo: ", "Menos de 1Km, Fumaça sobe na vertical."},
        {"Aragem: ", "Até 5 km, Fumaça já indica direção do vento."},
        {"Brisa Leve: ", "5 a 11 km, As folhas das árvores movem; os moinhos começam a trabalhar."},
        {"Brisa fraca: ", "12 a 19 km, As folhas agitam-se e as bandeiras desfraldam ao vento."},
        {"Brisa Moderada: ", "20 a 28 Km, Poeira e pequenos papéis levantados; movem-se os galhos das árvores."},
        {"Brisa Forte: ", "29 a 38 Km, Movimentação de grandes galhos e árvores pequenas."},
        {"Vento Fresco: ", "39 a 49 Km, Movem-se os ramos das árvores; dificuldade em manter um guarda chuva aberto; "
                           "assobio em fios de postes."},
        {"Vento Forte: ", "50 a 61 Km, Movem-se as árvores grandes; dificuldade em andar contra o vento."},
        {"Ventania: ", "62 a 74 Km, Quebram-se galhos de árvores; dificuldade em andar contra o vento; barcos "
                       "permanecem nos portos."},
        {"Ventania Forte: ", "75 a 88 Km, Danos em árvores e pequenas construções; impossível andar contra o vento."},
        {"Tempestade: ", "89 a 102 Km, Árvores arrancadas; danos estruturais em construções."},
        {"Tempestade Violenta: ", "103 a 117 Km,\tEstragos generalizados em construções."},
        {"Furacão: ", "Acima de 118 km, Estragos graves e generalizados em construções."},
    };
    for (const auto &e : escala)
        campoClima(e[0], e[1], false);
    campoClima("Amplitude Térmica: ",
          "É a diferença entre a maior e a menor temperatura de um lugar, num dia ou ao longo do ano. A água "
          "segura o calor e regula a temperatura, por isso as regiões litorâneas têm amplitude pequena e os "
          "desertos, grande: no deserto de Gobi a noite chega a -45 ºC e o dia a +40 ºC. A maior amplitude anual "
          "registrada é a de Verkhoyansk, na Sibéria, 104,4° C (de -67,7° C a +36,7° C). A maior variação num só "
          "dia foi de 55,50° C, de 6,70° C a -48,8° C, em Browning, Montana, entre 23 e 24 de janeiro de 1916. A "
          "mudança mais rápida de que se tem notícia foram 27° C em 2 minutos, de -20° C a 7° C, em Spearfish, "
          "Dakota do Sul, em 22 de janeiro de 1943.");
    campoClima("A Lua:",
          "A órbita da Lua não é um círculo: o ponto mais próximo da Terra é o perigeu, cerca de 357 mil km, e o "
          "mais distante o apogeu, cerca de 406 mil km. A volta de um perigeu ao seguinte, passando pelo apogeu, "
          "leva 27,55 dias, um pouco mais que o mês sideral de 27,322 dias, o tempo que a Lua leva para dar uma "
          "volta completa em relação às estrelas. Já o mês sinódico, de uma lua nova à seguinte, dura 29,5 dias: "
          "é mais longo porque enquanto a Lua gira a Terra também avança na sua volta ao redor do Sol, e a Lua "
          "precisa andar um pouco mais para ficar de novo entre a Terra e o Sol. Uma lua cheia perto do perigeu "
          "parece maior e mais brilhante, a chamada Super Lua.");
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("LinhaNegrito"), u8Clima("Marés:"));
    campoClima("Coeficiente de Maré:",
          "A amplitude da maré é difícil de definir: há cerca de quatro marés por dia, duas altas e duas baixas, "
          "e elas seguem o Sol e a Lua, de modo que as maiores amplitudes acontecem de dia e na lua nova, quando "
          "os dois puxam juntos. A profundidade, a zona e as correntes de cada lugar também mudam muito o "
          "resultado.",
          false);
    campoClima("Zona e Maré: ",
          "Uma observação rápida e talvez imprecisa: no equador, na Ilha de Marajó, a amplitude média é de 3,5m; "
          "no trópico do sul, em Ubatuba, de 2m; mais ao sul, no RS, de 1m. Há extremos como a Baía de Fundy, no "
          "Canadá, com até 12m.",
          false);
    campoClima("Conclusão: ",
          "Embora seja possível ao narrador imaginar a amplitude da maré em seu mapa, é muito difícil gerar uma "
          "formula para facilitar uma \"Previsão\".",
          false);
    campoClima("Quer entender mais sobre Mares: ", "https://tabuademares.com/br", false);
    campoClima("Informações e Mapa Colorido de Amplitude de Maré:", "https://pt.wikipedia.org/wiki/Maré", false);
}

// The name is set before TraceProc because the call takes no argument. It is one shared name, not
// a stack: after a nested call such as TipoChuva it stays at that method's "_End" until the next
// trace.
void traceIn(const char *nome)
{
    Uteis::ProcAtual() = QLatin1String(nome);
    Uteis::TraceProc();
}

void traceOut(const char *nome)
{
    Uteis::ProcAtual() = QLatin1String(nome) + QStringLiteral("_End");
    Uteis::TraceProc();
}

// The event of the day for the place of the party.
QString evento(const TFontes &f, const QString &idCidade)
{
    // Without a source of situations the day simply has no event.
    if (!f.situacoes)
        return QString();
    // Ids 16 and 17 stand for being on the road and on a boat; any other id, the empty one
    // included, counts as a city.
    const QString local = idCidade == QLatin1String("16")   ? QStringLiteral("Estrada")
                          : idCidade == QLatin1String("17") ? QStringLiteral("Barco")
                                                            : QStringLiteral("Cidade");
    // Used by both queries below, so the rows counted are the same set the draw is made from.
    const QString condicao = QStringLiteral("LOCAL = '") + local + QStringLiteral("' or LOCAL = 'Qualquer' ");
    const int q = inteiroClima(Uteis::GetTag(f.situacoes(QStringLiteral("Count(ID) QTD"), condicao), QStringLiteral("QTD")));
    // No rows for the place: no roll and no draw.
    if (q <= 0)
        return QString();
    // The die grows with the number of rows, so the chance stays at about one in six: with 10 rows
    // a 60-sided die must give 10 or less.
    if (Uteis::RollDie(6 * q) > q)
        return QString();
    // The database shuffles the matching rows and returns one.
    return Uteis::GetTag(f.situacoes(QStringLiteral("SITUACAO"), condicao + QStringLiteral("order by Rand() Limit 1")),
                         QStringLiteral("SITUACAO"));
}

}

// The position matters beyond the caption: 0 is treated as equatorial, the desert adjustments
// switch on it, and it enters the stored key. The text is also what the zone query compares with,
// the trailing space of the last entry included.
const QStringList &Zonas()
{
    static const QStringList l = {"Clima Equatorial", "Clima Tropical", "Clima Subtropical", "Clima Frio",
                                  "Clima Polar "};
    return l;
}

// Position 1 makes Gera read the southern column of the month; any other value reads the northern
// one.
const QStringList &Hemisferios()
{
    static const QStringList l = {"Norte", "Sul"};
    return l;
}

// Gera compares these words to choose temperature swing and wind, so a changed word also has to
// change there.
const QStringList &Ambientes()
{
    static const QStringList l = {"Mar", "Litoral", "Interior", "Montanha"};
    return l;
}

// "Deserto" and "Floresta" are compared by text in Gera; the other two leave the base values
// untouched.
const QStringList &Vegetacoes()
{
    static const QStringList l = {"Baixa", "Deserto", "Floresta", "Urbano"};
    return l;
}

// Same order as the four positions of each TDia array.
const QStringList &Periodos()
{
    static const QStringList l = {u8Clima("Madrugada"), u8Clima("Manhã"), u8Clima("Tarde"), u8Clima("Noite")};
    return l;
}

QString ChaveMes(const QDate &data)
{
    static const char *meses[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                  "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    // Tested before the lookup, since an invalid date has month 0 and would index before the
    // table. Gera turns the empty result into an alert.
    if (!data.isValid())
        return QString();
    return QLatin1String(meses[data.month() - 1]);
}

// Puts humidity into words. Below 100 it is a percentage; from 100 on the number measures how
// strong the rain is, and the text shows a fixed 100%.
QString TipoChuva(int umidade, int vento, int temperatura)
{
    traceIn("TFrmRolagens.TipoChuva");
    const QString u = QString::number(umidade);
    QString r;
    if (umidade < 40)
        r = u + QStringLiteral("% Sem Nuvens");
    else if (umidade < 70)
        r = u + u8Clima("% Nuvens Espaças");
    else if (umidade < 90)
        r = u + u8Clima("% Céu Coberto");
    else if (umidade < 100) {
        // Fog needs wind under 12 and 6 to 24 degrees, frost 1 to 4 degrees. Whatever is left is
        // dew: 95% at 5 degrees, or at 10 degrees with wind 20.
        if (vento < 12 && temperatura >= 6 && temperatura <= 24)
            r = u + u8Clima("% Céu coberto - Com Neblina");
        else if (temperatura >= 1 && temperatura <= 4)
            r = u + u8Clima("% Céu coberto - Geada");
        else
            r = u + u8Clima("% Céu coberto - Orvalho");
    } else {
        struct Faixa {
            int ate;
            const char *chuva, *neve;
        };
        // Upper limits in rising order, the first that fits wins. A value of 115 falls in the band
        // up to 120: "100% Chuva Média" at 3 degrees, "Neve Fraca" at -2. INT_MAX guarantees a
        // match.
        static const Faixa faixas[] = {
            {106, "100% Chuva Fraca", "Neve Levíssima como neblina"},
            {112, "100% Chuva Normal", "Neve Leve"},
            {120, "100% Chuva Média", "Neve Fraca"},
            {130, "100% Chuva Forte", "Nevando"},
            {140, "100% Chuva Torrêncial", "Nevando Forte"},
            {150, "100% Tempestade", "Tempestade de Neve"},
            {INT_MAX, "100% Tempestade Fortíssima", "Tempestade Forte de Neve"},
        };
        for (const Faixa &f : faixas)
            if (umidade <= f.ate) {
                // Exactly 0 degrees still counts as rain.
                r = u8Clima(temperatura >= 0 ? f.chuva : f.neve);
                break;
            }
    }
    traceOut("TFrmRolagens.TipoChuva");
    return r;
}

QString Vento(int direcao, int velocidade)
{
    traceIn("TFrmRolagens.Vento");
    const int v = velocidade;
    QString r;
    // Speeds can be negative, since Gera takes 10 off in the mountains; they read as calm and
    // carry no direction.
    if (v <= 0) {
        r = QStringLiteral("Calmaria (sem Vento)");
    } else {
        struct Classe {
            int desde;
            const char *nome;
        };
        // Lower limits in falling order, the first one reached wins, so a new class must keep the
        // order. The last starts at 1 and catches every speed left. Speed 45 with direction 3
        // gives "Vento Fresco 45Km <b>Direção:</b> Leste (E)".
        static const Classe classes[] = {
            {119, "Furacão ou Tornado "}, {103, "Tempestade Violenta "}, {89, "Tempestade "},
            {75, "Ventania Forte "},      {62, "Ventania "},             {50, "Vento Forte "},
            {39, "Vento Fresco "},        {29, "Brisa Forte "},          {20, "Brisa Fraca "},
            {12, "Brisa Leve "},          {1, "Aragem "},
        };
        for (const Classe &c : classes)
            if (v >= c.desde) {
                r = u8Clima(c.nome) + QString::number(v);
                break;
            }
        // Directions 1 to 8 go clockwise from north; 0 and 9 repeat their neighbours, so a step
        // past either end still has a name.
        static const char *rumos[] = {"Norte (N)", "Norte (N)",    "Nordeste (NE)", "Leste (E)",
                                      "Sudeste (SE)", "Sul (S)",   "Sudoeste (SO)", "Oeste (O)",
                                      "Noroeste (NO)", "Noroeste (NO)"};
        // The unit is part of this text, so a direction outside the table leaves the bare number.
        if (direcao >= 0 && direcao <= 9)
            r += u8Clima("Km <b>Direção:</b> ") + QLatin1String(rumos[direcao]);
    }
    traceOut("TFrmRolagens.Vento");
    return r;
}

// Degrees to take off for height, one for each 156 metres, and none up to 140. 300 m gives 300 /
// 156 = 1.92, so 2 degrees.
int CorrecaoAltitude(int altitude) { return altitude > 140 ? par(altitude / 156.0) : 0; }

// Fills in morning and afternoon between the rolled dawn and night directions, so the wind turns
// gradually over the day. Both arguments are expected in 1 to 8.
std::array<int, 4> Direcoes(int mg, int ng)
{
    // Brings a direction back to 1 to 8: 9 becomes 1, 0 becomes 8, -1 becomes 7.
    const auto volta = [](int d) {
        while (d > 8)
            d -= 8;
        while (d < 1)
            d += 8;
        return d;
    };
    const int d = std::abs(mg - ng);
    int am = mg, pm = ng;
    // Close directions are walked back from the night: 8 and 5 differ by 3, so the step is 1 and
    // the day runs 8, 7, 6, 5.
    if (d <= 3) {
        const int r = par(d / 3.0);
        const int sentido = mg > ng ? 1 : mg < ng ? -1 : 0;
        pm = ng + sentido * r;
        am = pm + sentido * r;
    } else {
        // The short way round the compass.
        const int s = par((8 - d) / 2.0);
        // Moves away from the other number, across north. Dawn 1 and night 7 give a step of 1:
        // morning 0 becomes 8, afternoon -1 becomes 7, so the day runs 1, 8, 7, 7.
        if (mg > ng) {
            am = mg + s;
            pm = am + s;
        } else {
            am = mg - s;
            pm = am - s;
        }
        // Wrapped only now, because the afternoon is counted from the unwrapped morning.
        am = volta(am);
        pm = volta(pm);
    }
    return {mg, am, pm, ng};
}

QString TextoDistancia(double distancia)
{
    // Three fixed decimals guarantee a point, so cutting zeros stops there and never eats into the
    // whole part: 361.700 becomes "361,7" and 400.000 becomes "400".
    QString t = QString::number(Uteis::ArredondaPar(distancia * 1000.0) / 1000.0, 'f', 3);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Works from the date alone, with no dice, so the same date gives the same moon.
TLua Lua(const QDate &data)
{
    TLua l;
    // Signed day count from 30 December 1899 and a floor modulo: older dates keep the
    // cycle running forward instead of turning negative.
    const qint64 n = QDate(1899, 12, 30).daysTo(data);
    // Days into the current cycle. For 40 days and a 29.5-day cycle, one full turn has passed: 40
    // - 29 = 11. For -1 the floor gives turn -1, and -1 - (-30) = 29, so it stays non-negative.
    const auto modulo = [](qint64 m, double ciclo) {
        const double voltas = std::floor(static_cast<double>(m) / ciclo);
        return static_cast<int>(m - static_cast<qint64>(std::floor(ciclo * voltas)));
    };
    l.fase = modulo(n - 3, 29.5);
    l.posicao = modulo(n + 14, 27.55);
    // Distance in thousands of km, growing in a straight line from 361.7 at position 0 and falling
    // back when the cycle restarts.
    l.distancia = l.posicao * 1.56 + 361.7;
    const int f = l.fase;
    // The phase runs from 0 to 29 and full moon spans the seam, 28 to 3. The other tests rely on
    // order, each taking what the ones above left: 16 gives "Nova".
    l.nome = f <= 3 || f >= 28 ? QStringLiteral("Cheia")
             : f <= 7          ? QStringLiteral("Minguante Gibosa")
             : f <= 10         ? QStringLiteral("Quarto Minguante")
             : f <= 14         ? QStringLiteral("Minguante")
             : f <= 18         ? QStringLiteral("Nova")
             : f <= 21         ? QStringLiteral("Crescente")
             : f <= 24         ? QStringLiteral("Quarto Crescente")
                               : QStringLiteral("Crescente Gibosa");
    const QString dist = u8Clima(" - Distância: ") + TextoDistancia(l.distancia) + QStringLiteral(" mil Km");
    QString resto;
    // Full moon and nearness together are tested first; the plain perigee test below would
    // otherwise take them. Positions 0 to 5 are under 370 (5 gives 369.5) and from 25 on they
    // exceed 400 (25 gives 400.7).
    if (l.distancia < 370 && l.nome == QLatin1String("Cheia"))
        resto = u8Clima(" - Super Lua - Distância: ") + TextoDistancia(l.distancia) + QStringLiteral(" mil Km - Perigeu");
    else if (l.distancia < 370)
        resto = dist + QStringLiteral(" - Perigeu");
    else if (l.distancia > 400)
        resto = dist + QStringLiteral(" - Apogeu");
    else
        resto = dist;
    l.linha = QStringLiteral("Fase da Lua: ") + l.nome + resto;
    return l;
}

// Rolls a whole day and returns it with its page, log, moon, key and record; storing it is left to
// the caller. `rAuto` changes only the log heading, and `dataCampanha` appears only there: season
// and moon follow the panel's date. Temperatures come before the rain cooling and humidity before
// the wind, because each uses the earlier result.
TGeracao Gera(const TPainel &p, const TFontes &fontes, const QString &rAuto, const QDate &dataCampanha,
              const QString &idCidade)
{
    traceIn("FrmRolagens.ClimaTempo");
    TGeracao g;
    // Zone and date are checked before any die or page call, so a result with an alert has no day,
    // page, key or record to store. The range test also covers the zone lookup and the desert
    // switch below.
    if (p.zona < 0 || p.zona >= Zonas().size()) {
        g.alerta = QStringLiteral("Defina a Zona");
        return g;
    }
    const QString mes = ChaveMes(p.data);
    if (mes.isEmpty()) {
        g.alerta = QStringLiteral("Defina a Data");
        return g;
    }
    const QString zona = Zonas()[p.zona];
    // Reads three columns for the month, for January SJAN, NJAN and CJAN: the temperature of each
    // hemisphere and the humidity. Without a source the row is empty and the fallbacks of 15
    // apply.
    const QString linha = fontes.zona ? fontes.zona(QStringLiteral("DESCRICAO, S") + mes + QStringLiteral(", N") + mes
                                                        + QStringLiteral(", C") + mes,
                                                    QStringLiteral("ZONA_CLIMATICA = ") + Uteis::QuotedStr(zona))
                                      : QString();
    g.descricao = Uteis::GetTag(linha, QStringLiteral("DESCRICAO"));
    const QString base = Uteis::GetTag(linha, (p.hemisferio == 1 ? QStringLiteral("S") : QStringLiteral("N")) + mes);
    int tmax = inteiroClima(base, 15);
    // The range starts 10 degrees wide whatever the zone; desert is what widens it.
    int tmin = tmax - 10;
    int h = inteiroClima(Uteis::GetTag(linha, QStringLiteral("C") + mes), 15);

    const bool equatorial = p.zona == 0;
    const QString amb = texto(Ambientes(), p.ambiente);
    // `a` is how far the temperatures may stray from the base and `w` the constant added to the
    // wind. Interior leaves the wind at 0, and an unknown environment leaves both at 0.
    int a = 0, w = 0;
    if (amb == QLatin1String("Mar")) {
        a = equatorial ? 2 : 3;
        w = 15;
    } else if (amb == QLatin1String("Litoral")) {
        a = equatorial ? 3 : 5;
        w = 10;
    } else if (amb.contains(QLatin1String("Montanha"))) {
        a = equatorial ? 5 : 7;
        w = -10;
    } else if (amb == QLatin1String("Interior")) {
        a = equatorial ? 7 : 9;
    }

    // An altitude that is not a plain whole number counts as 0 and corrects nothing. Both ends
    // drop by the same amount, so the width of the range is kept.
    const int correcao = CorrecaoAltitude(inteiroClima(p.altitude));
    tmax -= correcao;
    tmin -= correcao;

    const QString veg = texto(Vegetacoes(), p.vegetacao);
    const bool deserto = veg == QLatin1String("Deserto");
    // Desert drops the zone's humidity and spreads the range. In zone 1 a base of 30, so 30 and
    // 20, becomes 35 and 8.
    if (deserto) {
        h = 0;
        switch (p.zona) {
        case 0: tmax += 10; tmin -= 15; break;
        case 1: tmax += 5; tmin -= 12; break;
        case 2: tmin -= 15; break;
        case 3: tmax -= 5; tmin -= 20; break;
        case 4: tmin -= 20; break;
        }
    } else if (veg == QLatin1String("Floresta")) {
        h += equatorial ? 20 : 10;
    }

    TDia &d = g.dia;
    // Humidity shift by period, in the order of the TDia arrays: dawn is dampest, afternoon
    // driest.
    const int desvio[] = {10, 0, -5, 5};
    for (int i = 0; i < 4; ++i) {
        int r = Uteis::RollDie(100);
        const int x = Uteis::RollDie(101) + h + desvio[i];
        const int y = Uteis::RollDie(101) + h + desvio[i];
        // A damp base takes the higher of two rolls, a dry one the lower. With h 15 at dawn, r 81
        // gives 81 + 15 + 10 = 106, so the higher counts: x 85 and y 65 give m 85, and the average
        // below is 83.
        int m = r + h + desvio[i] >= 100 ? std::max(x, y) : std::min(x, y);
        // In a desert any roll but a double 100 is cleared to 0, so rain is possible but very
        // rare.
        if (deserto && !(r == 100 && m == 100)) {
            r = 0;
            m = 0;
        }
        // `m` carries the base and the shift and can pass 100, so the average can too; TipoChuva,
        // the wind and the cooling all rely on that excess.
        d.C[i] = par((r + m) / 2.0);
    }

    enum { MG, AM, PM, NG };
    // The colder the zone, the less often the afternoon passes the expected maximum: zone 0 needs
    // more than 1 on the die, zone 4 needs a 6.
    if (Uteis::RollDie(6) > p.zona + 1)
        d.T[PM] = tmax + Uteis::RollDie(a + 1);
    else
        d.T[PM] = tmax - Uteis::RollDie(a + 1);
    // Dawn and night hang from the afternoon, so it must be set first. With a range of 30 to 20,
    // `a` 7, an afternoon of 32 and a roll of 5: 32 - 10 - 7 + 5 = 20.
    d.T[MG] = d.T[PM] + (tmin - tmax) - a + Uteis::RollDie(2 * a + 1);
    d.T[NG] = d.T[PM] + (tmin - tmax) - a + Uteis::RollDie(2 * a + 1);
    // Halfway up from dawn to afternoon: 20 and 32 give 26.
    d.T[AM] = d.T[MG] + par((d.T[PM] - d.T[MG]) / 2.0);

    const int dmg = Uteis::RollDie(8);
    const int dng = Uteis::RollDie(8);
    d.D = Direcoes(dmg, dng);

    // A wind band: the highest roll it covers, the die to throw and the number added to it. A die
    // of 0 means no throw.
    struct Banda {
        int ate, dado, soma;
    };
    static const Banda bandas[] = {{13, 0, 0},   {26, 5, 0},   {36, 6, 6},   {46, 8, 12},  {56, 10, 20},
                                   {66, 11, 29}, {75, 12, 39}, {84, 12, 50}, {90, 13, 62}, {94, 14, 78},
                                   {97, 14, 89}, {99, 15, 103}, {100, 15, 118}};
    for (int i = 0; i < 4; ++i) {
        const int g1 = Uteis::RollDie(100);
        const int g2 = Uteis::RollDie(100);
        // Averaging two rolls favours the middle bands and makes both calm and hurricane rare.
        const int gv = par((g1 + g2) / 2.0);
        int v = w;
        // The first limit that covers the roll wins. A 50 falls in the band up to 56: a 10-sided
        // die plus 20 plus `w`, so a 4 on the coast gives 4 + 20 + 10 = 34. In the lowest band the
        // wind is `w` alone, 15 at sea.
        for (const Banda &b : bandas)
            if (gv <= b.ate) {
                if (b.dado > 0)
                    v = Uteis::RollDie(b.dado) + b.soma + w;
                break;
            }
        // Rain strengthens the wind by its excess over 95: humidity 120 adds 25. Exactly 100 adds
        // nothing, though it does cool the period below.
        if (d.C[i] > 100)
            v += d.C[i] - 95;
        d.V[i] = v;
    }
    // Cooling waits until all four temperatures exist; done earlier, a wet afternoon would also
    // pull down dawn, morning and night, which are derived from it.
    for (int i = 0; i < 4; ++i)
        if (d.C[i] >= 100)
            d.T[i] -= 5;

    g.lua = Lua(p.data);

    g.log = rAuto == QLatin1String("Clima")
                ? QStringLiteral("===== Novo Dia na Campanha: ") + data(dataCampanha) + QStringLiteral(" =====\r")
                      + QStringLiteral("Temperatura e Clima")
                : QStringLiteral("===== Temperatura e Clima =====");

    // Empty on most days by the odds in evento; the page and the log then leave the line out.
    g.evento = evento(fontes, idCidade);

    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("Titulo"), u8Clima("Clima é Tempo"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), u8Clima("Data na História: "), data(p.data));
    if (!g.evento.isEmpty()) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Acontecimento do Dia: "), g.evento);
        g.log += QStringLiteral("\rAcontecimento do Dia: ") + g.evento;
    }
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Zona: "), linhaZona(p));
    // Runs after cooling and wind, so the words match the final numbers, and appends the four
    // periods to the log.
    periodos(d, &g.log);
    // Works on the whole log, so bold tags in the event text go as well.
    g.log = semNegrito(g.log);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), u8Clima("Informações: "),
                     u8Clima("Os dados acima são gerados aleatoriamente, verossimilhantes, mas seguindo critérios reais, "
                        "como média de temperatura por Zonas, estações do ano, Altitude, Vegetação e Umidade do Ar."));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Zona: "), g.descricao);
    referencias();
    g.pagina = Uteis::FecharPagina();

    // The record leaves out date, zone and hemisphere because the key carries them.
    g.chave = Chave(p.data, p.zona, p.hemisferio);
    g.registro = Registro(p.ambiente, p.altitude, p.vegetacao, Valores(d));
    traceOut("FrmRolagens.ClimaTempo");
    return g;
}

// ---- The stored days -------------------------------------------------------------------

QString Separador() { return QString(98, QLatin1Char('-')); }

// Date, zone and hemisphere, as in "05/03/2020_1_0". Preenche cuts it by position, relying on a
// date of 10 characters followed by one underscore.
QString Chave(const QDate &d, int zona, int hemisferio)
{
    return data(d) + QLatin1Char('_') + QString::number(zona) + QLatin1Char('_') + QString::number(hemisferio);
}

// Flattens the day group by group, in the order of tagsDia().
QStringList Valores(const TDia &d)
{
    QStringList v;
    for (const auto *a : {&d.T, &d.C, &d.D, &d.V})
        for (int x : *a)
            v << QString::number(x);
    return v;
}

// Takes texts, not numbers, so values are written just as given. A list shorter than sixteen
// leaves the remaining tags empty, and LeDia reads those as 0.
QString Registro(int ambiente, const QString &altitude, int vegetacao, const QStringList &dezesseis)
{
    QString r = tag(QStringLiteral("AMB"), QString::number(ambiente)) + tag(QStringLiteral("ALT"), altitude)
                + tag(QStringLiteral("VEG"), QString::number(vegetacao));
    for (int i = 0; i < tagsDia().size(); ++i)
        r += tag(tagsDia()[i], texto(dezesseis, i));
    return r;
}

// Keeps at most ten days. "Ultimos" lists their keys, newest addition first, each followed by a
// semicolon, and every listed key has its own record beside it.
void GuardaDia(IniStore &mst, const QString &chave, const QString &registro)
{
    const QString ultimos = Uteis::MemIniOp(mst, QStringLiteral("L"), Secao, QStringLiteral("Ultimos"));
    QStringList itens = ultimos.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A key already listed keeps its place and only has its record replaced; listing it twice
    // would use up two of the ten places.
    if (!itens.contains(chave))
        itens.prepend(chave);
    QString lista;
    for (int i = 0; i < itens.size(); ++i) {
        // Keys from the eleventh on leave the list and their records are deleted with them, so no
        // record stays behind without a key.
        if (i < 10)
            lista += itens[i] + QLatin1Char(';');
        else
            Uteis::MemIniOp(mst, QStringLiteral("D"), Secao, itens[i]);
    }
    // The separator is removed first and written again after the record, so that it is the last
    // entry written in the section.
    Uteis::MemIniOp(mst, QStringLiteral("D"), Secao, QStringLiteral("--"));
    Uteis::MemIniOp(mst, QStringLiteral("G"), Secao, QStringLiteral("Ultimos"), lista);
    Uteis::MemIniOp(mst, QStringLiteral("G"), Secao, chave, registro);
    Uteis::MemIniOp(mst, QStringLiteral("G"), Secao, QStringLiteral("--"), Separador());
}

// Reverses Registro. Missing or non-numeric values become 0 in `dia`, while `textos` keeps the
// sixteen texts as stored.
TDiaGuardado LeDia(const QString &registro)
{
    TDiaGuardado r;
    r.ambiente = inteiroClima(Uteis::GetTag(registro, QStringLiteral("AMB")));
    r.altitude = Uteis::GetTag(registro, QStringLiteral("ALT"));
    r.vegetacao = inteiroClima(Uteis::GetTag(registro, QStringLiteral("VEG")));
    for (int i = 0; i < tagsDia().size(); ++i) {
        const QString t = Uteis::GetTag(registro, tagsDia()[i]);
        r.textos << t;
        // Position divided by 4 gives the group and the remainder the period: 6 is the tag CPM,
        // group 1 (C), period 2 (afternoon).
        std::array<int, 4> *grupo[] = {&r.dia.T, &r.dia.C, &r.dia.D, &r.dia.V};
        (*grupo[i / 4])[i % 4] = inteiroClima(t);
    }
    return r;
}

// Rebuilds the page of a stored day with no dice. The words for rain and wind are worked out again
// from the stored numbers; the event and the zone description are not in the record and do not
// appear.
QString PaginaGuardada(const TPainel &p, const TDiaGuardado &dia)
{
    traceIn("TFrmRolagens.Reabrir");
    TPainel q = p;
    // Environment, altitude and vegetation come from the record; date and zone stay those of the
    // panel, which must therefore already show the stored day.
    q.ambiente = dia.ambiente;
    q.altitude = dia.altitude;
    q.vegetacao = dia.vegetacao;
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("Titulo"), u8Clima("Clima é Tempo"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), u8Clima("Data na História: "), data(p.data));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Zona: "), linhaZona(q));
    // No log is passed: reopening a day only produces the page.
    periodos(dia.dia, nullptr);
    referencias();
    const QString html = Uteis::FecharPagina();
    traceOut("TFrmRolagens.Reabrir");
    return html;
}

// Starting values for the panel, taken from the first stored day. With nothing stored, only the
// campaign date is set.
TPreenchimento Preenche(IniStore &mst, const QString &rAuto, const QDate &dataCampanha, const QDate &hoje)
{
    TPreenchimento r;
    r.data = dataCampanha;
    const QString ultimos = Uteis::MemIniOp(mst, QStringLiteral("L"), Secao, QStringLiteral("Ultimos"));
    const QString chave = ultimos.section(QLatin1Char(';'), 0, 0);
    if (chave.trimmed().isEmpty())
        return r;
    const QString registro = Uteis::MemIniOp(mst, QStringLiteral("L"), Secao, chave);
    // For an automatic new day the campaign date stays and only the place is reused. Otherwise the
    // date comes from the key, or is today's when the key has no readable one.
    if (rAuto != QLatin1String("Clima")) {
        const QDate d = QDate::fromString(chave.left(10), QStringLiteral("dd/MM/yyyy"));
        r.data = d.isValid() ? d : hoje;
    }
    // Skips the 10 characters of the date and the underscore: "05/03/2020_1_0" leaves "1_0", so
    // zone 1 and hemisphere 0.
    const QString resto = chave.mid(11);
    r.zona = inteiroClima(resto.section(QLatin1Char('_'), 0, 0));
    r.hemisferio = inteiroClima(resto.section(QLatin1Char('_'), 1, 1));
    r.ambiente = inteiroClima(Uteis::GetTag(registro, QStringLiteral("AMB")));
    r.vegetacao = inteiroClima(Uteis::GetTag(registro, QStringLiteral("VEG")));
    r.altitude = Uteis::GetTag(registro, QStringLiteral("ALT"));
    return r;
}

// Gives the city's settings only while its entry is marked NEW = S. CidadeAplicada clears the
// mark, so call it once the values are in use or the same city comes back every time.
std::optional<TCidadeAtual> CidadePendente(IniStore &mst)
{
    const QString c = Uteis::MemIniOp(mst, QStringLiteral("L"), Secao, QStringLiteral("CitAtual"));
    if (Uteis::GetTag(c, QStringLiteral("NEW")) != QLatin1String("S"))
        return std::nullopt;
    TCidadeAtual r;
    r.cidade = Uteis::GetTag(c, QStringLiteral("CIT"));
    r.zona = inteiroClima(Uteis::GetTag(c, QStringLiteral("ZON")));
    r.hemisferio = inteiroClima(Uteis::GetTag(c, QStringLiteral("HEM")));
    r.ambiente = inteiroClima(Uteis::GetTag(c, QStringLiteral("AMB")));
    r.vegetacao = inteiroClima(Uteis::GetTag(c, QStringLiteral("VEG")));
    r.altitude = Uteis::GetTag(c, QStringLiteral("ALT"));
    return r;
}

void CidadeAplicada(IniStore &mst)
{
    QString c = Uteis::MemIniOp(mst, QStringLiteral("L"), Secao, QStringLiteral("CitAtual"));
    // Only the mark changes; the city and its settings stay stored. An entry without this exact
    // text is written back as it was.
    c.replace(QStringLiteral("<NEW>S</NEW>"), QStringLiteral("<NEW>N</NEW>"));
    Uteis::MemIniOp(mst, QStringLiteral("G"), Secao, QStringLiteral("CitAtual"), c);
    Uteis::MemIniOp(mst, QStringLiteral("D"), Secao, QStringLiteral("--"));
    Uteis::MemIniOp(mst, QStringLiteral("G"), Secao, QStringLiteral("--"), Separador());
}

// Reduces typed text to metres: "300 m" gives "300" and "2 km" gives "2000". Text without digits
// gives an empty result, which linhaZona then leaves out.
QString Altitude(const QString &texto)
{
    const QString digitos = Uteis::DigitsOnly(texto);
    if (!texto.contains(QLatin1String("km"), Qt::CaseInsensitive) || digitos.isEmpty())
        return digitos;
    bool ok = false;
    const qint64 v = digitos.toLongLong(&ok);
    // A number too long for 64 bits is returned as its digits, without the conversion.
    return ok ? QString::number(v * 1000) : digitos;
}

// Decides what leaving the date field does: nothing for an invalid or unchanged date, an error for
// one before the campaign's, a question for a later one.
TData SaidaData(const QDate &painel, const QDate &campanha)
{
    if (!painel.isValid() || painel == campanha)
        return TData::Nada;
    return painel < campanha ? TData::Erro : TData::Pergunta;
}

QString ErroDataAnterior()
{
    return u8Clima("## ATENÇÃO ##\rEssa data é menor que a Data corrente na Campanha.\rNão será gravada, para grava-la e "
              "retroceder uma data entre na configuração da campanha altere e salve!");
}

}
