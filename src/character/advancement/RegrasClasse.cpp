/*
 * Reads class rules from the rules database and turns their text columns into numbers and flags.
 * Classe loads one row and normalises it; Armas then uses that result to decide whether the weapon
 * table has to be read at all. Database errors are registered here and do not reach the caller as
 * exceptions.
 */
#include "RegrasClasse.h"

#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "TabelasRegras.h"

namespace RegrasClasse {

int BBA(const QString &valor)
{
    bool ok = false;
    const int v = valor.trimmed().toInt(&ok);
    return ok ? v : 10;
}

bool SalvaBoa(const QString &valor)
{
    return valor.trimmed() == QLatin1String("12");
}

bool ArmasPorLista(const TClasseRegras &c)
{
    // The comparison is exact and case-sensitive; it relies on Classe having trimmed and lowered
    // the three columns.
    for (const QString &a : {c.armSim, c.armCom, c.armExo})
        if (a == QLatin1String("lista"))
            return true;
    return false;
}

std::optional<TClasseRegras> Classe(qint64 id)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
            "SELECT CLASSE, ABREV, TIPO, BBA, FORT, REFL, VONT, PRC_NIV, ATRIBUTOS, ARM_SIM, ARM_COM, ARM_EXO, "
            "PRE_REQUISITOS FROM classe WHERE ID = ?"));
        q.bind(1, id);
        // An unknown id is an ordinary empty answer and registers no failure.
        if (!q.step())
            return std::nullopt;
        TClasseRegras c;
        c.id = id;
        c.nome = q.texto(0);
        c.abrev = q.texto(1);
        c.tipo = q.texto(2);
        c.bba = BBA(q.texto(3));
        c.fortBoa = SalvaBoa(q.texto(4));
        c.reflBoa = SalvaBoa(q.texto(5));
        c.vontBoa = SalvaBoa(q.texto(6));
        // Unreadable text becomes 0 here, unlike BBA, which falls back to 10.
        c.pericias = q.texto(7).trimmed().toInt();
        c.atributos = q.texto(8);
        c.armSim = q.texto(9).trimmed().toLower();
        c.armCom = q.texto(10).trimmed().toLower();
        c.armExo = q.texto(11).trimmed().toLower();
        c.preRequisitos = q.texto(12);
        // The die comes from Uteis::HitDie rather than from this row; an answer that is not a
        // plain number leaves 0.
        c.dado = Uteis::HitDie(QStringLiteral("C"), QString::number(id)).toInt();
        return c;
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Classe: "), e);
        return std::nullopt;
    }
}

QList<qint64> Armas(const TClasseRegras &c)
{
    QList<qint64> r;
    // Returns before touching the database, so an empty list is also the normal answer for classes
    // without "lista".
    if (!ArmasPorLista(c))
        return r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ID_ARM FROM classe_arm WHERE ID_CLA = ? AND ID_ARM IS NOT NULL ORDER BY ID"));
        q.bind(1, c.id);
        while (q.step())
            r << q.inteiro(0);
    } catch (const Sql::Erro &e) {
        // An error ends the reading, and r goes back with the ids gathered up to then.
        Regras::RegistraFalha(QStringLiteral("Armas da classe: "), e);
    }
    return r;
}

}
