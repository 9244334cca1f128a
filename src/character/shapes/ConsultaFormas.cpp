/*
 * Reads what the shape page needs from the rules database and hands it over as plain lists,
 * structs and record texts. Most reads written here go through consultaFormas, which prepares the
 * statement, lets a callback fetch the rows and turns a database error into a logged, empty
 * answer. CriaturasDaHabilidade sits on top: it builds a condition from the ability and the
 * character and runs it through Criaturas or Modelos. The last two functions work on the stored
 * benefit rows and skip that wrapper, so their errors reach the caller.
 */
#include "ConsultaFormas.h"

#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Texto.h"

namespace Formas {

namespace {

// The result type is whatever the callback returns, and on an error it is value-initialised: an
// empty list, empty text or an empty optional. A callback whose empty value could pass for a real
// answer should return an optional, as Carga does.
template <class F>
auto consultaFormas(const QString &sql, F &&f) -> decltype(f(std::declval<Sql::Comando &>()))
{
    // Preparing, binding and stepping all happen inside the try, so an error halfway through the
    // rows also lands here and the rows read so far are dropped. Only Sql::Erro is caught; other
    // exceptions pass on.
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        return f(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Formas: "), e);
        return {};
    }
}

// Reads the first column only, so the statement must select the wanted one first.
QStringList colunaFormas(const QString &sql)
{
    return consultaFormas(sql, [](Sql::Comando &q) {
        QStringList r;
        while (q.step())
            r << q.texto(0);
        return r;
    });
}

QString registroFormas(const QString &sql, const QString &nome)
{
    // The statement must have exactly one placeholder, for the name.
    return consultaFormas(sql, [&](Sql::Comando &q) {
        q.bind(1, nome);
        return Regras::Registros(q);
    });
}

}

QList<TLinhaForma> LinhasHabilidades(const QString &fontes)
{
    const QString f = Uteis::ListaInteiros(fontes);
    QString sql = QStringLiteral("SELECT NOME, ID_TAL FROM forma WHERE GUIA = 'Forma'");
    // The ids are written into the statement because one placeholder cannot stand for a list. With
    // no ids the filter is left off altogether, since an empty list would match no row.
    if (!f.isEmpty())
        sql += QStringLiteral(" AND ID_FON IN (") + f + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY NOME");
    return consultaFormas(sql, [](Sql::Comando &q) {
        QList<TLinhaForma> r;
        while (q.step())
            r << TLinhaForma{q.texto(0), q.texto(1)};
        return r;
    });
}

std::optional<THabilidade> Habilidade(const QString &nome)
{
    // When several rows share a name, the lowest ID wins, so the answer stays the same from call
    // to call.
    return consultaFormas(
        QStringLiteral("SELECT NOME, BUSCA, METODO, ID_TAL, ID_MAG, ID_FON, PAGINA FROM forma WHERE GUIA = 'Forma' AND "
                       "NOME = ? ORDER BY ID LIMIT 1"),
        [&](Sql::Comando &q) -> std::optional<THabilidade> {
            q.bind(1, nome);
            if (!q.step())
                return std::nullopt;
            // Columns 6 and 5 are swapped on purpose: the struct lists pagina before idFon, while
            // the query selects ID_FON before PAGINA.
            return THabilidade{q.texto(0), q.texto(1), q.texto(2), q.texto(3), q.texto(4), q.texto(6), q.inteiro(5)};
        });
}

QStringList Criaturas(const QString &condicao)
{
    // The condition is pasted in as it stands, so the caller must give a complete, non-empty SQL
    // condition with its values already quoted.
    return colunaFormas(QStringLiteral("SELECT MONSTRO FROM monstro WHERE ") + condicao);
}

QStringList Modelos(const QString &condicao)
{
    return colunaFormas(QStringLiteral("SELECT MODELO FROM modelo WHERE ") + condicao);
}

QString NomeModelo(const QString &idModelo) { return Regras::Nome(QStringLiteral("modelo"), QStringLiteral("MODELO"), idModelo); }

QString RegistroMonstro(const QString &nome)
{
    // All columns are taken, so the record follows the table when a column is added. Of several
    // creatures with the same name, the lowest ID is used.
    return registroFormas(QStringLiteral("SELECT * FROM monstro WHERE MONSTRO = ? ORDER BY ID LIMIT 1"), nome);
}

QString RegistroModelo(const QString &nome)
{
    return registroFormas(QStringLiteral("SELECT * FROM modelo WHERE MODELO = ? ORDER BY ID LIMIT 1"), nome);
}

QString RegistroTipo(const QString &nome)
{
    return registroFormas(QStringLiteral("SELECT NOME,DV,BBA,FORT,REF,VON,PRC,DESCRICAO,ARM_LEV,ND_DV FROM tipo "
                                         "WHERE NOME = ? ORDER BY ID LIMIT 1"),
                          nome);
}

QList<TPericiaRegra> PericiasRegras()
{
    return consultaFormas(QStringLiteral("SELECT ID, PERICIA, ATRIBUTO, SEM_GRAD FROM pericias ORDER BY ID"),
                          [](Sql::Comando &q) {
                              QList<TPericiaRegra> r;
                              while (q.step())
                                  r << TPericiaRegra{int(q.inteiro(0)), q.texto(1), q.texto(2), q.texto(3)};
                              return r;
                          });
}

QList<TPericiaCriatura> PericiasCriatura(qint64 idMonstro)
{
    // No order is asked for, so callers should find a skill by its id and not by its position.
    return consultaFormas(QStringLiteral("SELECT ID_PRC, MODIFICADOR, BONUS FROM monstro_prc WHERE ID_MON = ?"),
                          [&](Sql::Comando &q) {
                              q.bind(1, idMonstro);
                              QList<TPericiaCriatura> r;
                              while (q.step())
                                  r << TPericiaCriatura{int(q.inteiro(0)), q.texto(1), int(q.inteiro(2))};
                              return r;
                          });
}

int CirculoMagia(qint64 idClasse, qint64 idMagia)
{
    return consultaFormas(QStringLiteral("SELECT NIVEL FROM magias_cla WHERE ID_CLA = ? AND ID_MAG = ? LIMIT 1"),
                          [&](Sql::Comando &q) {
                              q.bind(1, idClasse);
                              q.bind(2, idMagia);
                              // A stored circle of 0 is a real answer, so a missing row needs a
                              // value of its own, -1.
                              return q.step() ? int(q.inteiro(0)) : -1;
                          });
}

std::array<double, 3> Carga(int forca)
{
    std::array<double, 3> r{999, 999, 999};
    // The optional keeps "no row" apart from real loads. A failed statement also leaves it empty,
    // so both cases fall back to 999; a bare array would come back from a failure as three zeros.
    const auto lida = consultaFormas(QStringLiteral("SELECT DD35_LEVE, DD35_MEDIA, DD35_PESADA FROM carga WHERE FORCA = ?"),
                                     [&](Sql::Comando &q) -> std::optional<std::array<double, 3>> {
                                         q.bind(1, forca);
                                         if (!q.step())
                                             return std::nullopt;
                                         std::array<double, 3> v{};
                                         // A NULL column becomes 999 by itself, and the other two
                                         // loads of that row are still used.
                                         for (int i = 0; i < 3; ++i)
                                             v[size_t(i)] = q.nulo(i) ? 999 : q.real(i);
                                         return v;
                                     });
    return lida ? *lida : r;
}

QString NomeFonte(qint64 idFonte)
{
    return Regras::Nome(QStringLiteral("fonte"), QStringLiteral("LIVRO"), QString::number(idFonte));
}

QStringList CriaturasDaHabilidade(const THabilidade &h, const TPersonagemForma &p, const QString &idModelo,
                                  const QString &fontes)
{
    if (MesmoNome(h.nome, QStringLiteral("Licantropo"))) {
        const QString id = Uteis::ListaInteiros(idModelo);
        std::optional<QString> nome;
        // A template is named only when there is exactly one id. With none or several, nome stays
        // unset and the condition is built without a name.
        if (!id.isEmpty() && !id.contains(QLatin1Char(',')))
            nome = NomeModelo(id);
        return Modelos(CondicaoLicantropo(nome));
    }
    // The ability's own condition is built first and then combined with the permitted sources. The
    // lycanthrope branch above does not use the sources.
    return Criaturas(CondicaoCriaturas(Condicao(h.nome, h.busca, p), fontes));
}

QList<TBeneficioPersonagem> BeneficiosPersonagem(const QString &idPersonagem)
{
    QList<TBeneficioPersonagem> r;
    // A row whose TIPO is NULL is left out as well, because in SQL a comparison with NULL is not
    // true.
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT * FROM beneficios WHERE ID_PM = ? and TIPO <> '<CFA>' and TIPO <> '<PFE>' and "
                       "TIPO <> '<CSD>' and TIPO <> '<RM>' ORDER BY ID"));
    // Character and shape rows share this table and differ in the prefix of ID_PM: "PDJ_" for the
    // character, "FRM_" for the shape.
    q.bind(1, QStringLiteral("PDJ_") + idPersonagem);
    while (q.step()) {
        TBeneficioPersonagem b;
        // Columns are told apart by name because the query takes them all. Those without a field
        // of their own go into valores under the column name, which is how MontaBonus finds the
        // value for an abbreviation. ID and ID_PM land there too.
        for (int c = 0; c < q.colunas(); ++c) {
            const QString nome = q.nome(c);
            // NULL and empty text are treated alike: neither enters valores, so a later lookup
            // gives an empty string.
            const QString valor = q.nulo(c) ? QString() : q.texto(c);
            if (nome == QLatin1String("TIPO"))
                b.tipo = valor;
            else if (nome == QLatin1String("ID_TP"))
                b.idTp = valor;
            else if (nome == QLatin1String("BFC"))
                b.bfc = valor;
            else if (nome == QLatin1String("ORG"))
                b.org = valor;
            else if (!valor.isEmpty())
                b.valores.insert(nome, valor);
        }
        r << b;
    }
    return r;
}

void ApagaBeneficiosForma(const QString &idPersonagem)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("DELETE FROM beneficios WHERE ID_PM = ?"));
    // The prefix keeps the delete to the shape's rows; with "PDJ_" it would remove the character's
    // own benefits.
    q.bind(1, QStringLiteral("FRM_") + idPersonagem);
    q.run();
}

}
