/*
 * Builds what the master sends to the players and delivers it. Mensagem and Imagem only compose a
 * TEnvio; Envia adds the open campaign and hands it to the combat's channel service, throwing when
 * either is missing. Anota does not use that channel: it writes to the characters one by one
 * through FontesEnvio and returns failures as text instead of throwing. The remaining functions
 * check or word what is about to be sent and change nothing.
 */
#include "EnvioJogadores.h"

#include "ColunasGrade.h"
#include "Combate.h"
#include "Comando.h"
#include "Conexao.h"
#include "SelecaoGrade.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QJsonObject>
#include <QUrl>
#include <stdexcept>

namespace {

// Reduces invalid, zero and negative ids alike to 0, so callers need a single test.
qint64 idEnvio(const QString &texto)
{
    const auto n = Uteis::IdValido(texto.trimmed());
    return n && *n > 0 ? *n : 0;
}

// Throws rather than returning an id of 0. Envia lets the exception out, while Anota turns it into
// a line of its answer.
QString campanhaEnvio()
{
    const qint64 c = idEnvio(Sessao().vID_CMP);
    if (c < 1)
        throw std::runtime_error("nenhuma campanha aberta");
    return QString::number(c);
}

}

// The one instance is created on first use and returned by reference, so a function replaced in it
// stays in force for later calls.
TFontesEnvio &FontesEnvio()
{
    static TFontesEnvio f{
        [](qint64 idPer, const QString &texto) {
            Uteis::ServerCall(QStringLiteral("AnotarPersonagem"), {QString::number(idPer), texto});
        },
    };
    return f;
}

namespace EnvioJogadores {

QString RecusaTexto(const QString &selecao, bool mensagem)
{
    if (selecao.trimmed().isEmpty())
        return QStringLiteral("Selecione o trecho que deseja enviar!");
    // The length is that of the untrimmed selection, so surrounding blanks count: 490 passes and
    // 491 is refused. With mensagem false there is no limit.
    if (mensagem && selecao.size() > MaxMensagem)
        return QStringLiteral("A Mensagem não pode ser maior que 490 Caracteres\rAtual: ") +
               QString::number(selecao.size());
    return QString();
}

TEnvio Mensagem(const QString &texto, const TDestino &destino)
{
    // The group form leaves the addressee id empty and marks the recipients with ALL inside the
    // command. The single form names the character only in the addressee id.
    if (destino.Todos())
        return {QStringLiteral("L"), QStringLiteral("GRP"), QString(),
                Canal::TComando({QStringLiteral("ALL"), QStringLiteral("MSG")}).AddCampo(texto).Texto()};
    return {QStringLiteral("E"), QStringLiteral("PDJ"), QString::number(destino.idPer),
            Canal::TComando({QStringLiteral("MSG")}).AddCampo(texto).Texto()};
}

TEnvio Imagem(const QString &link, const QString &titulo, const TDestino &destino)
{
    const bool todos = destino.Todos();
    // Unlike in a message, the recipient is also written into the command itself; for one
    // character the same text serves as addressee id.
    const QString alvo = todos ? QStringLiteral("ALL") : QString::number(destino.idPer);
    const QString comando = Canal::TComando({alvo, QStringLiteral("LNK")})
                                .AddCampo(link)
                                .AddCampo(QStringLiteral("APP"))
                                .AddCampo(QStringLiteral("TIT"))
                                .AddCampo(titulo)
                                .Texto();
    if (todos)
        return {QStringLiteral("L"), QStringLiteral("GRP"), QString(), comando};
    return {QStringLiteral("E"), QStringLiteral("PDJ"), alvo, comando};
}

void Envia(const TEnvio &envio)
{
    const auto &envia = ServicosCombate().Envia;
    if (!envia)
        throw std::runtime_error("o canal não está disponível");
    // campanhaEnvio is evaluated before the call, so without an open campaign nothing reaches the
    // channel.
    envia(envio.op, envio.dest, campanhaEnvio(), envio.idDest, envio.comando);
}

bool EnderecoWeb(const QString &link)
{
    // Strict mode makes a malformed address invalid instead of letting QUrl repair it. The
    // trimming serves this check only; the caller's text is unchanged.
    const QUrl u(link.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
           !u.host().isEmpty();
}

QString Aparencia(const QString &registroMonstro)
{
    const QString aparencia = Uteis::GetTag(registroMonstro, QStringLiteral("IDENTIFICAR"));
    // Trimmed for the tests only; the text is returned as stored. The comparison is
    // case-sensitive: "Lobo" within the name "Lobo Atroz" gives an empty answer.
    const QString limpa = aparencia.trimmed();
    // The same test as the stat block's: a text the name already holds says nothing new.
    if (limpa.isEmpty() || Uteis::GetTag(registroMonstro, QStringLiteral("MONSTRO")).contains(limpa))
        return QString();
    return aparencia;
}

QString TituloImagem(const IGradeIniciativa &grade, int linha, bool desconhecidos)
{
    return grade.Cell(desconhecidos ? ColunaGrade::Desconhecido : ColunaGrade::Nome, linha);
}

QString Confirmacao(const QString &oQue, const TDestino &destino)
{
    return oQue + QStringLiteral(" enviada para ") + (destino.Todos() ? QStringLiteral("todos") : destino.nome);
}

// An empty answer means that every chosen character took the note.
QStringList Anota(const QString &texto, const TDestino &destino)
{
    QList<TDestino> alvos;
    QStringList falhas;
    if (destino.Todos()) {
        const auto &membros = FontesPessoas().Membros;
        try {
            if (!membros)
                throw std::runtime_error("a lista de jogadores não está disponível");
            for (const QJsonValue &v : membros(campanhaEnvio())) {
                const QJsonObject o = v.toObject();
                const QJsonValue i = o.value(QStringLiteral("ID_PER"));
                // The id is accepted as a JSON number or as text; any other type becomes empty
                // text, then 0, and the member is skipped.
                const qint64 idPer = i.isDouble() ? qint64(i.toDouble()) : idEnvio(i.toString());
                if (idPer > 0)
                    alvos.append({o.value(QStringLiteral("NOME")).toString(), idPer});
            }
        } catch (const std::exception &e) {
            // A failure while reading the list ends the call before any note has been written.
            return {QStringLiteral("Jogadores: ") + MotivoErro(e)};
        }
        if (alvos.isEmpty())
            return {QStringLiteral("Nenhum personagem de jogador nesta campanha.")};
    } else {
        alvos.append(destino);
    }
    const auto &anotar = FontesEnvio().Anotar;
    for (const TDestino &d : alvos) {
        // The try is inside the loop so that one refusal does not keep the note from the remaining
        // characters.
        try {
            if (!anotar)
                throw std::runtime_error("o servidor não está disponível");
            anotar(d.idPer, texto);
        } catch (const std::exception &e) {
            falhas << d.nome + QStringLiteral(": ") + MotivoErro(e);
        }
    }
    return falhas;
}

}
