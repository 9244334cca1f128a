#pragma once
// A campaign's own picture (imagens.mon_cmp) and board token (imagens.token) for a
// creature as configured (creature, first template, class, sex): found by five look-ups
// from the most to the least specific, stored over the row found, or removed.

#include <QString>
#include <QStringList>
#include <functional>

namespace Bestiario {

struct TLigacaoImagem {
    bool token = false;  // imagens.token (TIPO "T"), else imagens.mon_cmp (TIPO "I")
    qint64 campanha = 0, criatura = 0, modelo = 0, classe = 0;
    bool feminino = false;
    QString endereco;
    // Sent with a token row; the server writes the caller's own whatever is sent.
    QString usuario;
    int acesso = 0;
};

// The five look-up conditions, in order.
QStringList CondicoesImagem(const TLigacaoImagem &l);
// Why an address cannot be stored ("" when it can): only http or https with a host.
QString EnderecoRecusado(const QString &endereco);

// What the server is asked through.
struct TAcessoImagens {
    // The ID of the first row of the table ("mon_cmp" or "token") meeting the condition; "" when none.
    std::function<QString(const QString &tabela, const QString &condicao)> id;
    // Writes a row (id "0" inserts); the row's id, 0 when refused.
    std::function<int(const QString &tabela, const QString &id, const QString &campos, const QStringList &valores)> grava;
    std::function<bool(const QString &sql)> exec;
};
// Through the query facade.
TAcessoImagens AcessoImagensServidor();

// The stat block's picture: the creature under its first template for the campaign, then
// for every campaign (campaign 0); the campaign's own picture of the creature; these three
// are the campaign's (daCampanha). Otherwise the catalogue's picture. An address other
// than http or https with a host is no picture.
struct TImagemPagina {
    QString endereco;
    bool daCampanha = false;
};
// `imagem` reads IMAGEM of the first row of an imagens table meeting the condition.
TImagemPagina ImagemDaPagina(qint64 criatura, qint64 modelo, qint64 campanha,
                             const std::function<QString(const QString &tabela, const QString &condicao)> &imagem);
// Through the query facade (the catalogue's pictures cached).
QString ImagemServidor(const QString &tabela, const QString &condicao);
// Forgets the catalogue's pictures read (another server, tests).
void LimpaCacheImagens();

struct TResultadoImagem {
    enum Tipo { Alterada, Removida, SemLink, Recusada, Falhou } tipo = Falhou;
    QString mensagem;
};
// Stores the address over the row found (inserting when none is), or with an empty
// address removes the row found.
TResultadoImagem GravaImagem(const TLigacaoImagem &l, const TAcessoImagens &acesso);

}
