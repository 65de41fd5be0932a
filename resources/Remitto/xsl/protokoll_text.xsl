<?xml version="1.0" encoding="UTF-8"?>
<!-- The result protocol of an online run as plain text with CR LF line ends: one line of
     tab-separated fields per TRANSACTION, the counts and the sum of the accepted amounts. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text" encoding="windows-1252"/>
<xsl:decimal-format name="de" decimal-separator="," grouping-separator="."/>

<xsl:template match="/">
<xsl:value-of select="*/@AppName"/><xsl:text> - Online Ergebnisse&#13;&#10;</xsl:text>
<xsl:for-each select="(//TRANSACTION)[1]">
<xsl:value-of select="SENDER/ADDRESS/NAME"/>
<xsl:text> KtoNr: </xsl:text><xsl:value-of select="SENDER/ACCOUNT/ACCOUNTID"/>
<xsl:text> Blz: </xsl:text><xsl:value-of select="SENDER/ACCOUNT/FI"/>
<xsl:text> bei </xsl:text><xsl:value-of select="SENDER/ACCOUNT/FI/@NAME"/>
<xsl:text>&#9;Datum: </xsl:text><xsl:apply-templates select="DATE_EXECUTED/DATE"/><xsl:text>&#13;&#10;</xsl:text>
</xsl:for-each>
<xsl:text>&#13;&#10;</xsl:text>
<xsl:for-each select="//TRANSACTION">
<xsl:call-template name="nummer"/><xsl:text>&#9;</xsl:text>
<xsl:call-template name="zustand"/><xsl:call-template name="art"/><xsl:text>&#9;</xsl:text>
<xsl:call-template name="euro"><xsl:with-param name="wert"><xsl:call-template name="betrag"/></xsl:with-param></xsl:call-template><xsl:text>&#9;(</xsl:text>
<xsl:value-of select="RECEIVER/ADDRESS/NAME"/>
<xsl:choose>
<xsl:when test="TRANSACTION_KEY = 13"><xsl:text> IBAN: </xsl:text><xsl:value-of select="RECEIVER/ACCOUNT/IBAN"/><xsl:text> BIC: </xsl:text><xsl:value-of select="RECEIVER/ACCOUNT/BIC"/></xsl:when>
<xsl:otherwise><xsl:text> KtoNr.: </xsl:text><xsl:value-of select="RECEIVER/ACCOUNT/ACCOUNTID"/><xsl:text> BLZ: </xsl:text><xsl:value-of select="RECEIVER/ACCOUNT/FI"/><xsl:text> bei </xsl:text><xsl:value-of select="RECEIVER/ACCOUNT/FI/@NAME"/></xsl:otherwise>
</xsl:choose>
<xsl:text>)&#9;</xsl:text>
<xsl:for-each select="PURPOSE/TEXT[. != '']"><xsl:if test="position() &gt; 1"><xsl:text> </xsl:text></xsl:if><xsl:value-of select="."/></xsl:for-each>
<xsl:text>&#13;&#10;</xsl:text>
</xsl:for-each>
<xsl:text>&#13;&#10;Anzahl Transaktionen: </xsl:text><xsl:value-of select="count(//TRANSACTION)"/>
<xsl:text>, davon abgelehnt: </xsl:text><xsl:value-of select="count(//TRANSACTION[STATE_OF_EXECUTION = -10 or STATE_OF_EXECUTION = -20])"/>
<xsl:text>, davon akzeptiert: </xsl:text><xsl:value-of select="count(//TRANSACTION[STATE_OF_EXECUTION = 10 or STATE_OF_EXECUTION = 20])"/>
<xsl:text>&#13;&#10;Gesamt Zahlungsbetrag (nur akzeptierte Transaktionen!): </xsl:text>
<xsl:call-template name="euro"><xsl:with-param name="wert"><xsl:call-template name="summe"><xsl:with-param name="knoten" select="//TRANSACTION[STATE_OF_EXECUTION = 10 or STATE_OF_EXECUTION = 20]"/></xsl:call-template></xsl:with-param></xsl:call-template>
<xsl:text>&#13;&#10;</xsl:text>
</xsl:template>

<xsl:template match="DATE"><xsl:value-of select="@DAY"/>.<xsl:value-of select="@MONTH"/>.<xsl:value-of select="@YEAR"/></xsl:template>

<!-- A VALUE node as a number: decimal point or comma, sign from PREFIX. -->
<xsl:template match="VALUE" mode="zahl">
<xsl:variable name="text" select="normalize-space(.)"/>
<xsl:variable name="zahl">
<xsl:choose>
<xsl:when test="contains($text, ',')"><xsl:value-of select="translate(translate($text, '.', ''), ',', '.')"/></xsl:when>
<xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
</xsl:choose>
</xsl:variable>
<xsl:choose>
<xsl:when test="string(number($zahl)) = 'NaN'">0</xsl:when>
<xsl:when test="@PREFIX = '-'"><xsl:value-of select="-number($zahl)"/></xsl:when>
<xsl:otherwise><xsl:value-of select="number($zahl)"/></xsl:otherwise>
</xsl:choose>
</xsl:template>

<!-- The amount of the current TRANSACTION as a number (0 without one). -->
<xsl:template name="betrag"><xsl:apply-templates select="AMOUNT/VALUE" mode="zahl"/><xsl:if test="not(AMOUNT/VALUE)">0</xsl:if></xsl:template>

<!-- The sum of the amounts of the TRANSACTION nodes, each half summed on its own: the calls nest
     only as deep as the halvings go, so that a run of thousands of transactions stays far below
     the processor's limit of nested calls (where a sum taken one node after the other ended the
     report before its total line). -->
<xsl:template name="summe">
<xsl:param name="knoten"/>
<xsl:variable name="anzahl" select="count($knoten)"/>
<xsl:choose>
<xsl:when test="$anzahl = 0">0</xsl:when>
<xsl:when test="$anzahl = 1"><xsl:for-each select="$knoten"><xsl:call-template name="betrag"/></xsl:for-each></xsl:when>
<xsl:otherwise>
<xsl:variable name="haelfte" select="floor($anzahl div 2)"/>
<xsl:variable name="vorne"><xsl:call-template name="summe"><xsl:with-param name="knoten" select="$knoten[position() &lt;= $haelfte]"/></xsl:call-template></xsl:variable>
<xsl:variable name="hinten"><xsl:call-template name="summe"><xsl:with-param name="knoten" select="$knoten[position() &gt; $haelfte]"/></xsl:call-template></xsl:variable>
<xsl:value-of select="number($vorne) + number($hinten)"/>
</xsl:otherwise>
</xsl:choose>
</xsl:template>

<xsl:template name="euro"><xsl:param name="wert"/><xsl:choose><xsl:when test="string(number($wert)) = 'NaN'">0,00</xsl:when><xsl:otherwise><xsl:value-of select="format-number(number($wert), '#.##0,00', 'de')"/></xsl:otherwise></xsl:choose> EUR</xsl:template>

<xsl:template name="art">
<xsl:choose>
<xsl:when test="TRANSACTION_KEY = 4 or TRANSACTION_KEY = 5">Lastschrift</xsl:when>
<xsl:when test="TRANSACTION_KEY = 13">EU-Überweisung</xsl:when>
<xsl:when test="TRANSACTION_KEY = 51">Überweisung</xsl:when>
<xsl:when test="TRANSACTION_KEY = 53">Gehaltszahlung</xsl:when>
<xsl:when test="TRANSACTION_KEY = 54">VWL Überweisung</xsl:when>
<xsl:when test="TRANSACTION_KEY = 56">Kassenzahlung</xsl:when>
</xsl:choose>
</xsl:template>

<xsl:template name="zustand">
<xsl:choose>
<xsl:when test="STATE_OF_EXECUTION = 10 or STATE_OF_EXECUTION = 20">akzeptierte </xsl:when>
<xsl:when test="STATE_OF_EXECUTION = -10 or STATE_OF_EXECUTION = -20">abgelehnte </xsl:when>
<xsl:when test="STATE_OF_EXECUTION = 0 or STATE_OF_EXECUTION = 99">nicht gesendete </xsl:when>
<xsl:otherwise>Unbekannter Status </xsl:otherwise>
</xsl:choose>
</xsl:template>

<!-- Prefix of the kind and the running number within the kind. -->
<xsl:template name="nummer">
<xsl:variable name="schluessel" select="TRANSACTION_KEY"/>
<xsl:choose>
<xsl:when test="$schluessel = 4 or $schluessel = 5">L<xsl:value-of select="format-number(count(preceding::TRANSACTION[TRANSACTION_KEY = 4 or TRANSACTION_KEY = 5]) + 1, '000')"/></xsl:when>
<xsl:when test="$schluessel = 13">EU<xsl:value-of select="format-number(count(preceding::TRANSACTION[TRANSACTION_KEY = 13]) + 1, '000')"/></xsl:when>
<xsl:when test="$schluessel = 51">Ü<xsl:value-of select="format-number(count(preceding::TRANSACTION[TRANSACTION_KEY = 51]) + 1, '000')"/></xsl:when>
<xsl:when test="$schluessel = 53">G<xsl:value-of select="format-number(count(preceding::TRANSACTION[TRANSACTION_KEY = 53]) + 1, '000')"/></xsl:when>
<xsl:when test="$schluessel = 54">V<xsl:value-of select="format-number(count(preceding::TRANSACTION[TRANSACTION_KEY = 54]) + 1, '000')"/></xsl:when>
<xsl:when test="$schluessel = 56">K<xsl:value-of select="format-number(count(preceding::TRANSACTION[TRANSACTION_KEY = 56]) + 1, '000')"/></xsl:when>
</xsl:choose>
</xsl:template>

</xsl:stylesheet>
