/*
 * Swaps one transformation of the open character for another. Escolhe is the entry point: it
 * removes the active benefit string with "BC-", restores the size and the space/reach, builds the
 * new string from a table or a record row, and applies it with "BC". The string and its origin key
 * stay in TransformacaoAtiva between calls, since the next removal must present the same pair.
 * Size and space/reach live in the shared character state, and they are settled before the page is
 * redrawn and the board is told.
 */
#include "Transformacoes.h"

#include "ComandosQuadro.h"
#include "Campanha.h"
#include "Comando.h"
#include "EtapasFicha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

namespace Transformacoes {

const std::array<THibrido, 13> &Hibridos()
{
    // No string here has a "<TAM>" part, so removing a hybrid leaves the character's size alone.
    static const std::array<THibrido, 13> h{{
        {"Híbrido Arminho", "Arminho", "<BC><BTP>42|<PRC>32[4]|<CON>2|<ALV>0|"},
        {"Híbrido Cachorro", "Cachorro", "<BC><BTP>42|<PRC>46[4]|<CON>2|<ALV>0|"},
        {"Híbrido Caranguejo", "Caranguejo", "<BC>|<BTP>4|<PRC>35[4]|<CA>1|<ALV>0|"},
        {"Híbrido Carpa", "Carpa", "<BC><BTP>42|<DES>2|<ALV>0|<MOV>3[10]|"},
        {"Híbrido Garça", "Garça", "<BC><BTP>42|<DES>2|<ALV>0|<MOV>4[6]|<VTP>2]|"},
        {"Híbrido Gato", "Gato", "<BC><BTP>42|<PRC>27[4]|<DES>2|<ALV>0|"},
        {"Híbrido Guaxinim", "Guaxinim", "<BC>|<BTP>42|<PRC>46[2](Faro)|<FOR>2|<ALV>0|"},
        {"Híbrido Lebre", "Lebre", "<BC>|<BTP>42|<DES>2|<ALV>0|<MOV>0[12]|"},
        {"Híbrido Macaco", "Macaco", "<BC>|<BTP>42|<PRC>28[2]|<DES>2|<ALV>0|"},
        {"Híbrido Pardal", "Pardal", "<BC>|<BTP>42|<DES>2|<ALV>0|<MOV>4[6]|<VTP>3]|"},
        {"Híbrido Raposa", "Raposa", "<BC>|<BTP>42|<PRC>4[4]|<DES>2|<ALV>0|"},
        {"Híbrido Rato", "Rato", "<BC>|<BTP>42|<PRC>29[4]|<DES>2|<ALV>0|"},
        {"Híbrido Texugo", "Texugo", "<BC>|<CON>2|<ALV>0|<MOV>2[3]|"},
    }};
    return h;
}

// Each string stops at an open "<TAM>"; Escolhe appends the size in force and the closing tag. The
// index and the new size are different scales: index 3 leads to size 6, index 0 to size 0.
const std::array<TTamanhoEntrada, 6> &Tamanhos()
{
    static const std::array<TTamanhoEntrada, 6> t{{
        {"Abreviar Forma", 0, "<BC>|<BTP>4|<FOR>-10|<DES>8|<CON>-2|<CA>8|<ALV>0|<TAM>", "0,15m/0m", 0},
        {"Abreviar Forma", 1, "<BC>|<BTP>4|<FOR>-10|<DES>6|<CON>-2|<CA>4|<ALV>0|<TAM>", "0,30m/0m", 1},
        {"Abreviar Forma", 2, "<BC>|<BTP>4|<FOR>-8|<DES>4|<CON>-2|<CA>2|<ALV>0|<TAM>", "0,75m/0m", 2},
        {"Agigantar", 3, "<BC>|<BTP>4|<FOR>16|<DES>-2|<CON>4|<CA>3|<ALV>0|<TAM>", "4,5m/4,5m", 6},
        {"Agigantar", 4, "<BC>|<BTP>4|<FOR>24|<DES>-4|<CON>8|<CA>7|<ALV>0|<TAM>", "6m/6m", 7},
        {"Agigantar", 5, "<BC>|<BTP>4|<FOR>32|<DES>-6|<CON>12|<CA>12|<ALV>0|<TAM>", "9m/9m", 8},
    }};
    return t;
}

QStringList ItensTAM()
{
    // The order must follow indiceTAM in Tamanhos: the first three belong to "Abreviar Forma", the
    // last three to "Agigantar".
    return {QStringLiteral("Minúsculo"), QStringLiteral("Diminuto"), QStringLiteral("Miúdo"),
            QStringLiteral("Enorme"),    QStringLiteral("Imenso"),   QStringLiteral("Colossal")};
}

QStringList Lista(const QString &registros, const QString &idRaca)
{
    // The empty entry keeps index 0 for "no transformation", which Escolhe takes as a removal.
    QStringList l{QString()};
    Uteis::RecordReader r(registros);
    while (r.next())
        l << r.value(u"NOME");
    if (idRaca.trimmed() == QLatin1String(RacaHibridos))
        for (const THibrido &h : Hibridos())
            l << QString::fromUtf8(h.nome);
    return l;
}

namespace {

// A whole number with an optional "+"; anything else reads as 0.
int Inteiro(const QString &texto)
{
    QString t = texto.trimmed();
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}

// Adds `mais` to the number between the first `tag` and the next "|", or the end of the text when
// no bar follows. "<FOR>4|<CON>2|" with "<FOR>" and 2 becomes "<FOR>6|<CON>2|". A text without the
// tag comes back unchanged.
QString Soma(const QString &texto, const QString &tag, int mais)
{
    const qsizetype i = texto.indexOf(tag);
    if (i < 0)
        return texto;
    const qsizetype inicio = i + tag.size();
    const qsizetype fim = texto.indexOf(QLatin1Char('|'), inicio);
    const qsizetype n = (fim < 0 ? texto.size() : fim) - inicio;
    QString r = texto;
    r.replace(inicio, n, QString::number(Inteiro(texto.mid(inicio, n)) + mais));
    return r;
}

}

// The three sums are chained, each working on the text the one before returned:
// "<FOR>4|<CON>4|<VON>1|" gives "<FOR>6|<CON>6|<VON>2|".
QString Furia(const QString &busca)
{
    return Soma(Soma(Soma(busca, QStringLiteral("<FOR>"), 2), QStringLiteral("<CON>"), 2), QStringLiteral("<VON>"), 1);
}

QString BeneficioForma(const QString &busca, int tamanho)
{
    // An empty result makes Escolhe apply nothing, where a lone size tag would still be sent to
    // the interpreter.
    if (busca.isEmpty())
        return QString();
    return busca + QStringLiteral("<TAM>") + QString::number(tamanho) + QStringLiteral("</TAM>");
}

}

TTransformacaoAtiva &TransformacaoAtiva()
{
    static TTransformacaoAtiva a;
    // The static initialiser runs once, on the first call, so the reset is registered a single
    // time however often the state is asked for.
    static const bool registrado = [] {
        Uteis::RegistraLimpaPer([] { a = TTransformacaoAtiva{}; });
        return true;
    }();
    (void)registrado;
    return a;
}

namespace {

// The digits of the first class's id, from row 1; row 0 is skipped. It gives 0 when that row is
// absent or empty, or the id has no digits. A row that is not empty must reach the ID column.
int PrimeiraClasse()
{
    const auto &n = PersonagemRegras().niveisClasse;
    if (n.size() < 2 || n.at(1).isEmpty())
        return 0;
    return Uteis::DigitsOnly(n.at(1).at(ColResumoClasse::ID)).toInt();
}

}

std::optional<bool> TTransformacoes::Escolhe(int indice, const QString &texto, int indiceTAM)
{
    TTransformacaoAtiva &a = TransformacaoAtiva();
    // Ignored choices leave here before the removal, so the active transformation stays in force.
    if (Sessao().Crinado || indice < 0 || (indice == 0 && a.beneficio.isEmpty()))
        return std::nullopt;
    Uteis::Trace(QStringLiteral("TFrmFichas.CmbTransfChange"));
    TPersonagemRegras &r = PersonagemRegras();
    TEstadoPersonagem &e = EstadoPersonagem();
    const int classe = PrimeiraClasse();
    // Reads `a` by reference when called, so the same lambda removes the old string and later
    // applies the new one. The benefit and its origin must both be set before each call.
    const auto aplica = [&](const QString &classeBen) {
        if (!a.beneficio.isEmpty() && m_s.Beneficio)
            m_s.Beneficio(a.beneficio, QStringLiteral("P"), classeBen, a.origem, classe);
    };
    bool mostraTAM = false;

    // The removal comes before anything overwrites `a`, because it needs the string and the origin
    // that were applied.
    aplica(QStringLiteral("BC-"));
    // Undoes the size change: "Agigantar" taken at size 4 left "<TAM>4</TAM>", so the size returns
    // from 6 to 4. Without digits in the tag the size is kept; digits mixed with other characters
    // fall back to 4.
    const QString tam = Uteis::GetTag(a.beneficio, QStringLiteral("TAM"));
    if (!Uteis::DigitsOnly(tam).isEmpty()) {
        bool ok = false;
        const int t = tam.trimmed().toInt(&ok);
        r.tamanho = ok ? t : 4;
        if (m_s.MostraTamanho)
            m_s.MostraTamanho(r.tamanho);
    }
    // Space and reach go back to those of the body, the alternative form when its id is at least
    // 1, otherwise the race. This drops the values a size entry had put there; a new size entry
    // replaces them again below.
    const auto idForma = Uteis::IdValido(e.idForma);
    const QString corpo = idForma && *idForma >= 1 ? r.registroCorpoAlt : r.registroRaca;
    e.espacoAlcance =
        Uteis::GetTag(corpo, QStringLiteral("ESPACO")) + QLatin1Char('/') + Uteis::GetTag(corpo, QStringLiteral("ALCANCE"));

    const bool hibrido =
        e.idRaca.trimmed() == QLatin1String(Transformacoes::RacaHibridos) && texto.contains(QStringLiteral("Híbrido"));
    if (hibrido) {
        // Cleared first, so a text that matches none of the words applies nothing.
        a.beneficio.clear();
        for (const auto &h : Transformacoes::Hibridos())
            if (texto.contains(QString::fromUtf8(h.palavra))) {
                a.beneficio = QString::fromUtf8(h.beneficio);
                break;
            }
        // The hybrids share one origin key; the string beside it tells the next removal which form
        // to undo.
        a.origem = QStringLiteral("RAC_145");
        aplica(QStringLiteral("BC"));
    } else if (texto == QLatin1String("Abreviar Forma") || texto == QLatin1String("Agigantar")) {
        mostraTAM = true;
        for (const auto &t : Transformacoes::Tamanhos())
            if (texto == QString::fromUtf8(t.transformacao) && t.indiceTAM == indiceTAM) {
                // The old size must go into the string before r.tamanho changes. At size 4,
                // "Agigantar" with index 3 stores "<TAM>4</TAM>", sets "4,5m/4,5m" and moves the
                // size to 6.
                a.beneficio = QString::fromUtf8(t.texto) + QString::number(r.tamanho) + QStringLiteral("</TAM>");
                e.espacoAlcance = QString::fromUtf8(t.espacoAlcance);
                r.tamanho = t.novoTamanho;
                break;
            }
        a.origem = QLatin1String(Transformacoes::OrigemTamanho);
        aplica(QStringLiteral("BC"));
    } else if (indice > 0) {
        const QString linha = m_s.LeForma ? m_s.LeForma(texto) : QString();
        QString busca = Uteis::GetTag(linha, QStringLiteral("BUSCA"));
        // The boost goes in before the string is stored, so the later removal takes off the raised
        // values too.
        if (e.itemFuria && texto.contains(QStringLiteral("Fúria")))
            busca = Transformacoes::Furia(busca);
        a.beneficio = Transformacoes::BeneficioForma(busca, r.tamanho);
        const QString mag = Uteis::DigitsOnly(Uteis::GetTag(linha, QStringLiteral("ID_MAG")));
        // A spell id wins over a feat id: ID_MAG "12" gives "MAG_12", and ID_TAL is read only when
        // ID_MAG has no digits.
        a.origem = !mag.isEmpty() ? QStringLiteral("MAG_") + mag
                                  : QStringLiteral("TAL_") + Uteis::DigitsOnly(Uteis::GetTag(linha, QStringLiteral("ID_TAL")));
        aplica(QStringLiteral("BC"));
    } else {
        // The empty entry: the transformation removed above ends here.
        a.beneficio.clear();
        a.origem.clear();
    }

    if (m_s.Redesenha)
        m_s.Redesenha();
    const QString dono = Ficha::DonoAtual();
    if (!dono.isEmpty() && Sessao().vVTTAberto && m_s.QuadroAberto && m_s.QuadroAberto()) {
        // The size table is numbered from 1 and r.tamanho from 0, so size 4 asks for row "5".
        const QString linha = m_s.Tamanho ? m_s.Tamanho(QString::number(r.tamanho + 1)) : QString();
        const QString espaco = Uteis::GetTag(linha, QStringLiteral("ESPACO"));
        const QString alcance = Uteis::GetTag(linha, QStringLiteral("ALCANCE"));
        if (m_s.SetTAM)
            m_s.SetTAM(espaco, alcance, dono);
        // Sends the same space and reach just given to the local token, so the other boards match.
        // The destination is "-" and the owner key without its first four characters.
        if (m_s.EnviaQuadro)
            m_s.EnviaQuadro(ComandosQuadro::Monta({QStringLiteral("ESAL")}, {dono, espaco, alcance}).Texto(),
                            QStringLiteral("-") + dono.mid(4));
    }
    Uteis::Trace(QStringLiteral("TFrmFichas.CmbTransfChange_End"));
    return mostraTAM;
}
