/*
 * Works out the spell slot grid from a class's row in the rules database and the character's data.
 * EntradaSlots condenses the character, or the tracker's scores and level, into one input;
 * LeClasseNiv reads the row for a level; CalculaSlots combines both without touching the database.
 * Cells are text, and an empty cell is kept apart from "0" throughout. The database readers record
 * their errors and return an empty result.
 */
#include "SlotsMagias.h"

#include "EstadoPersonagem.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Manobras.h"
#include "Numeros.h"
#include "RecordText.h"

#include <algorithm>

namespace Magias {

namespace {

std::optional<int> inteiroSlots(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString celulaSlots(const QStringList &l, int i) { return l.value(i).trimmed(); }

} // namespace

TLinhaNivel LeClasseNiv(qint64 classe, int nivel)
{
    TLinhaNivel r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT MD0,MD1,MD2,MD3,MD4,MD5,MD6,MD7,MD8,MD9,MC0,MC1,MC2,MC3,MC4,MC5,MC6,MC7,MC8,MC9 "
                           "FROM classe_niv WHERE ID_CLA = ? and NIVEL = ?"));
        q.bind(1, classe).bind(2, std::clamp(nivel, 1, kNivelMaximoSlots));
        if (!q.step())
            return r;
        r.existe = true;
        for (int c = 0; c < 10; ++c) {
            r.md[c] = q.nulo(c) ? QString() : RecordText::SqliteValue(q.handle(), c).trimmed();
            r.mc[c] = q.nulo(c + 10) ? QString() : RecordText::SqliteValue(q.handle(), c + 10).trimmed();
        }
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("LeClasseNiv: "), e);
    }
    return r;
}

TSlots CalculaSlots(const TEntradaSlots &e, const TLinhaNivel &n)
{
    TSlots s;
    for (int c = 0; c < 10; ++c)
        if (!n.md[c].isEmpty()) {
            s.circulos << QString::number(c);
            s.circuloMax = c;
        }
    // Type "P" gets only the circles and circuloMax; its cells, the cast counts included, stay
    // empty.
    if (e.tipo == QLatin1String("P"))
        return s;
    const int m = e.modificador;
    const int f = e.talentoClasse ? 1 : 0;
    for (int c = 0; c < 10; ++c) {
        const QString &mc = n.mc[c];
        if (mc.isEmpty()) {
            // All of a circle the class casts today, as the sheet's row: none of one it
            // has no slots for yet.
            if (e.tipo == QLatin1String("D") && e.nivel >= c && !n.md[c].isEmpty())
                s.conhecidas[c] = QStringLiteral("T");
        } else {
            const int k = inteiroSlots(mc).value_or(0);
            // Above 0 the column is the known count itself, doubled by the feat. At 0 or below,
            // the bonus spells are added to its absolute value: "-3" with 1 bonus spell gives 4.
            // Text that is no number counts as 0 and leaves the bonus alone.
            if (k > 0)
                s.conhecidas[c] = QString::number(e.dobraConhecidas ? 2 * k : k);
            else
                s.conhecidas[c] = QString::number(Manobras::MagiasAdicionais(m, c) - k);
        }
        if (!n.md[c].isEmpty()) {
            // A column holding "0" still opens the circle to bonus spells: "0" with one bonus
            // gives 1, and a specialist of class 8 then gets 2. Circle 0 takes no bonus. Feat 715
            // raises the modifier here only, not for the known counts.
            int d = inteiroSlots(n.md[c]).value_or(0);
            if (c > 0)
                d += Manobras::MagiasAdicionais(m + f, c);
            if (e.classe == kClasseGrimorio && d > 0 && e.especialista)
                ++d;
            // Added after the specialist test, so an extra slot by itself does not bring the
            // specialist's slot.
            d += int(std::count(e.circulosExtra.begin(), e.circulosExtra.end(), c));
            s.diarias[c] = QString::number(d);
        }
        s.conjuradas[c] = QString::number(e.conjuradas[c]);
    }
    if (e.classe == kClasseGrimorio) {
        s.conhecidas[0] = QStringLiteral("T");
        // Intelligence 16 gives 3 + 3 = 6 at level 1 and 8 at a higher level; with the doubling
        // feat 9 and 13. These counts replace what the MC columns gave for circles 0 and 1.
        int q = Uteis::AbilityModifier(e.inteligencia) + (e.dobraConhecidas ? 6 : 3);
        if (e.nivel > 1)
            q += e.dobraConhecidas ? 4 : 2;
        s.conhecidas[1] = QString::number(q);
        s.notaMago = true;
    }
    // The rules' tables: no spell of a circle the key score does not reach.
    if (e.atributo)
        for (int c = 0; c < 10; ++c)
            if (*e.atributo < 10 + c) {
                // Runs after the class 8 counts, so those are cut too. Empty cells stay empty: a
                // circle the class lacks must not turn into "0".
                if (!s.conhecidas[c].isEmpty())
                    s.conhecidas[c] = QStringLiteral("0");
                if (!s.diarias[c].isEmpty())
                    s.diarias[c] = QStringLiteral("0");
            }
    if (e.bruxo) {
        s.cabecalhos[2] = QStringLiteral("Mí");
        s.cabecalhos[4] = QStringLiteral("Me");
        s.cabecalhos[6] = QStringLiteral("Ma");
        s.cabecalhos[9] = QStringLiteral("So");
        // Comes after the key score cut, so it also overwrites the zeros set there and the empty
        // cells.
        s.diarias.fill(QStringLiteral("999"));
    }
    return s;
}

TSlots SlotsDominio(int nivelDivino)
{
    TSlots s;
    // Half the level, rounded up: level 5 gives circle 3. Level 0 or below gives 0 and so no
    // circle; level 20 gives 10, but the loop ends at circle 9.
    const int maximo = (std::max(nivelDivino, 0) + 1) / 2;
    for (int c = 1; c < 10; ++c)
        if (c <= maximo) {
            s.conhecidas[c] = QStringLiteral("T");
            s.diarias[c] = QStringLiteral("1");
        }
    return s;
}

QString OpcaoTalento(const QString &texto)
{
    const qsizetype abre = texto.lastIndexOf(u'(');
    const qsizetype fecha = texto.lastIndexOf(u')');
    if (abre < 0 || fecha < abre)
        return QString();
    return texto.mid(abre + 1, fecha - abre - 1).trimmed();
}

qint64 IdClasse(const QString &nome)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM classe WHERE CLASSE = ?"));
        q.bind(1, nome);
        if (q.step())
            return RecordText::SqliteValue(q.handle(), 0).toLongLong();
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("IdClasse: "), e);
    }
    return 0;
}

int NivelRastreador(const QString &texto) { return inteiroSlots(texto).value_or(1); }

TEntradaSlots EntradaSlots(const TPersonagemSlots &p, qint64 classe, const TClasseMagia &registro,
                           std::optional<int> nivelRastreador)
{
    TEntradaSlots e;
    e.classe = classe;
    e.conjuradas = p.conjuradas;
    if (nivelRastreador) {
        e.nivel = *nivelRastreador;
        e.tipo = registro.magTipo.left(1);
    } else {
        for (int i = 1; i < p.classes.size(); ++i) {
            const QStringList &l = p.classes.at(i);
            if (celulaSlots(l, ColResumoClasse::ID).toLongLong() != classe)
                continue;
            // The loop does not stop at a match, so the last row of the class wins. Without a row,
            // nivel keeps its default 1 and tipo stays empty.
            e.nivel = inteiroSlots(celulaSlots(l, ColResumoClasse::NivelConj)).value_or(0);
            e.tipo = celulaSlots(l, ColResumoClasse::TipoConj);
        }
        if (classe == kClasseCDMac2)
            e.nivel = p.nivelConjCombinado;
    }
    e.nivel = std::min(e.nivel, kNivelMaximoSlots);
    // Any other key leaves atributo empty: the modifier stays 0 and CalculaSlots cuts no circle.
    // "Mac" comes from the character even when the tracker supplies the other scores.
    const QString chave = registro.modQtd.trimmed();
    if (chave == QLatin1String("Int"))
        e.atributo = p.rastreador ? (*p.rastreador)[0] : p.atributos[3];
    else if (chave == QLatin1String("Sab"))
        e.atributo = p.rastreador ? (*p.rastreador)[1] : p.atributos[4];
    else if (chave == QLatin1String("Car"))
        e.atributo = p.rastreador ? (*p.rastreador)[2] : p.atributos[5];
    else if (chave == QLatin1String("Mac"))
        e.atributo = p.mac;
    const QStringList talentos = p.listaTalentos.split(u',', Qt::SkipEmptyParts);
    const auto tem = [&talentos](int id) {
        return std::any_of(talentos.begin(), talentos.end(), [id](const QString &t) { return t.trimmed().toInt() == id; });
    };
    e.dobraConhecidas = tem(kTalentoDobraConhecidas);
    for (int i = 1; i < p.talentos.size(); ++i) {
        const QStringList &t = p.talentos.at(i);
        const int id = celulaSlots(t, ColTalento::Id).toInt();
        const QString opcao = OpcaoTalento(t.value(ColTalento::Texto));
        // The feat must be in the table with this class as its option and also in the id list.
        if (id == kTalentoBonusClasse && tem(kTalentoBonusClasse) && opcao == registro.classe)
            e.talentoClasse = true;
        // The circle is the option's first character when that is a digit. Otherwise the entry is
        // 10, past the last circle, so CalculaSlots never counts it.
        if (id == kTalentoSlotExtra && tem(kTalentoSlotExtra))
            e.circulosExtra << (!opcao.isEmpty() && opcao.at(0).isDigit() ? opcao.at(0).digitValue() : 10);
    }
    e.especialista = !p.escolaEspecial.trimmed().isEmpty();
    e.inteligencia = p.rastreador ? (*p.rastreador)[0] : p.inteligenciaInicial;
    if (e.atributo)
        e.modificador = Uteis::AbilityModifier(*e.atributo);
    e.bruxo = registro.classe == QStringLiteral("Bruxo");
    return e;
}

}
