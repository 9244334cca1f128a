/*
 * Turns typed calls into remote ones: the arguments are packed by position into a JSON array,
 * chamar() sends them over the connection, and texto, inteiro or flag converts the reply's
 * "result". Those converters never fail; an unexpected JSON type becomes an empty string, 0 or
 * false. Exceptions from the connection are not caught here and reach the caller. CallBack and
 * BuscarCanal also read the fields that sit beside "result", so they ask chamar() for the whole
 * reply.
 */
#include "MetodosClient.h"

#include <QJsonArray>

namespace {

QString texto(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isNull() || v.isUndefined())
        return QString();
    // toInteger() yields 0 for a number with a fraction, so 7 becomes "7" but 2.5 becomes "0".
    // Arrays and objects fall through to the empty string.
    if (v.isDouble())
        return QString::number(v.toInteger());
    if (v.isBool())
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return QString();
}

int inteiro(const QJsonValue &v)
{
    if (v.isDouble())
        return static_cast<int>(v.toInteger());
    // Numbers sent as text are accepted too: " 12 " gives 12 and "12a" gives 0. A 0 can therefore
    // be a real zero, a null or an unreadable reply.
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return 0;
}

bool flag(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toInteger() != 0;
    // As text only "true" counts, in any letter case; the text "1" is false although the number 1
    // is true.
    if (v.isString())
        return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return false;
}

}

TMetodosClient::TMetodosClient(TConexao *conexao, bool instanceOwner)
    : m_conexao(conexao)
    , m_instanceOwner(instanceOwner)
{
}

TMetodosClient::~TMetodosClient() = default;

QJsonValue TMetodosClient::chamar(const QString &metodo, const QJsonArray &parametros, QJsonObject *inteira)
{
    // Counted before the call, so a method whose call throws is still among those Preparados()
    // reports.
    m_preparados[metodo]++;
    const QJsonObject r = m_conexao->Chamar(metodo, parametros);
    // Filled only after the call has returned; if it throws, the caller's object is left as it
    // was.
    if (inteira)
        *inteira = r;
    // A reply without "result" gives an undefined value, which the converters treat like null.
    return r.value(QStringLiteral("result"));
}

QString TMetodosClient::Entrar(const QString &email, const QString &senha)
{
    return texto(chamar(QStringLiteral("Entrar"), {email, senha}));
}

void TMetodosClient::Sair()
{
    chamar(QStringLiteral("Sair"), {});
}

void TMetodosClient::DSServerModuleCreate()
{
    // This sends one argument, a null, whereas {} in the other calls sends an empty argument list.
    chamar(QStringLiteral("DSServerModuleCreate"), {QJsonValue()});
}

QString TMetodosClient::GetSession()
{
    return texto(chamar(QStringLiteral("GetSession"), {}));
}

QString TMetodosClient::EnviarEmail(const QString &arquivo, const QString &email, const QString &assunto,
                                    const QString &corpo)
{
    return texto(chamar(QStringLiteral("EnviarEmail"), {arquivo, email, assunto, corpo}));
}

int TMetodosClient::Gravar(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
                           const QStringList &valores)
{
    // The list is nested as a single fifth argument, so the number of remote arguments stays five
    // however many values there are.
    return inteiro(chamar(QStringLiteral("Gravar"),
                          {banco, tabela, id, campos, QJsonArray::fromStringList(valores)}));
}

int TMetodosClient::Gravar(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
                           const QString &valores)
{
    // Calls the same remote method as the list overload; only the JSON type of the fifth argument
    // differs, a string instead of an array.
    return inteiro(chamar(QStringLiteral("Gravar"), {banco, tabela, id, campos, valores}));
}

int TMetodosClient::GravarSeAusente(const QString &banco, const QString &tabela, const QString &condicao,
                                    const QString &campos, const QStringList &valores)
{
    // The third argument is a condition here, where Gravar sends the row id.
    return inteiro(chamar(QStringLiteral("GravarSeAusente"),
                          {banco, tabela, condicao, campos, QJsonArray::fromStringList(valores)}));
}

QString TMetodosClient::Codifica(const QString &banco, const QString &tabela)
{
    return texto(chamar(QStringLiteral("Codifica"), {banco, tabela}));
}

QString TMetodosClient::Select(const QString &campos, const QString &tabela, const QString &banco,
                               const QString &condicao, const QString &limite)
{
    // Fields and table come before the database, unlike Listar or GetID, which start with the
    // database. All are strings, so swapped arguments would still compile.
    return texto(chamar(QStringLiteral("Select"), {campos, tabela, banco, condicao, limite}));
}

bool TMetodosClient::Exec(const QString &sql)
{
    // False covers a refusal as well as a null or unexpected result.
    return flag(chamar(QStringLiteral("Exec"), {sql}));
}

bool TMetodosClient::Delete(const QString &banco, const QString &tabela, const QString &campo, const QString &id)
{
    return flag(chamar(QStringLiteral("Delete"), {banco, tabela, campo, id}));
}

int TMetodosClient::GetID(const QString &banco, const QString &tabela, const QString &campo, const QString &valor)
{
    return inteiro(chamar(QStringLiteral("GetID"), {banco, tabela, campo, valor}));
}

QString TMetodosClient::GetNome(const QString &banco, const QString &tabela, const QString &campo,
                                const QString &id)
{
    return texto(chamar(QStringLiteral("GetNome"), {banco, tabela, campo, id}));
}

QString TMetodosClient::LerNomeUsuario(const QString &idUsuario)
{
    return texto(chamar(QStringLiteral("LerNomeUsuario"), {idUsuario}));
}

int TMetodosClient::GetCanal(int idCmp)
{
    return inteiro(chamar(QStringLiteral("GetCanal"), {idCmp}));
}

QString TMetodosClient::Listar(const QString &banco, const QString &tabela, const QString &campo,
                               const QString &criterio)
{
    return texto(chamar(QStringLiteral("Listar"), {banco, tabela, campo, criterio}));
}

bool TMetodosClient::ImpPDF(const QString &idPer)
{
    return flag(chamar(QStringLiteral("ImpPDF"), {idPer}));
}

QByteArray TMetodosClient::DownloadFile(const QString &arquivo, qint64 &size)
{
    // The content arrives as Base64 text, which is plain ASCII, so toLatin1() loses nothing. A
    // missing result decodes to an empty array and sets size to 0.
    const QByteArray dados =
        QByteArray::fromBase64(texto(chamar(QStringLiteral("DownloadFile"), {arquivo})).toLatin1());
    size = dados.size();
    return dados;
}

namespace {

TRemetente remetenteDe(const QJsonObject &inteira, const QString &comando)
{
    TRemetente r;
    const QJsonValue s = inteira.value(QStringLiteral("sender"));
    // A sender means something only together with a command, so an empty command gives a default
    // TRemetente even if the reply names one.
    if (s.isObject() && !comando.isEmpty()) {
        const QJsonObject o = s.toObject();
        r.idUsuario = texto(o.value(QStringLiteral("id")));
        // Only a JSON true counts here; unlike flag(), the text "true" or the number 1 gives
        // false.
        r.mestre = o.value(QStringLiteral("mestre")).toBool();
        // The id may come as number or text, as 42 becomes "42"; without one the sender is not
        // valid.
        r.valido = !r.idUsuario.isEmpty();
    }
    return r;
}

}

QString TMetodosClient::CallBack(const QString &tp, const QString &dest, const QString &idGrp,
                                 const QString &idDest, const QString &call, TRemetente *remetente)
{
    QJsonObject inteira;
    const QString r = texto(chamar(QStringLiteral("CallBack"), {tp, dest, idGrp, idDest, call}, &inteira));
    // For any other tp the caller's object is left untouched.
    if (remetente && tp == QLatin1String("R"))
        *remetente = remetenteDe(inteira, r);
    return r;
}

TRespostaCanal TMetodosClient::BuscarCanal(const QString &dest, const QString &idGrp, const QString &idDest,
                                           const TRecibo &recibo)
{
    QJsonObject inteira;
    TRespostaCanal r;
    // The empty string holds the place of `call`, so that the two receipt texts land as sixth and
    // seventh arguments.
    r.texto = texto(chamar(QStringLiteral("CallBack"),
                           {QStringLiteral("R"), dest, idGrp, idDest, QString(), recibo.copia, recibo.ultimo},
                           &inteira));
    r.remetente = remetenteDe(inteira, r.texto);
    // These fields sit beside "result" in the reply; an absent one reads as empty.
    r.id = texto(inteira.value(QStringLiteral("id")));
    r.direitos = texto(inteira.value(QStringLiteral("direitos")));
    return r;
}

void TMetodosClient::LogTurnos(const QString &idCmp, const QString &personagem, const QString &texto)
{
    // The parameter hides the texto() helper in this method, which is no matter while the reply is
    // ignored.
    chamar(QStringLiteral("LogTurnos"), {idCmp, personagem, texto});
}

void TMetodosClient::LogCMP(const QString &idCmp, const QString &usuario, const QString &personagem,
                            const QString &texto)
{
    chamar(QStringLiteral("LogCMP"), {idCmp, usuario, personagem, texto});
}
